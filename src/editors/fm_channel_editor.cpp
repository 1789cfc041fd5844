/*
 * Shows an FM record as a frequency text and a scan choice and writes both back. FMVfoRow is
 * treated apart: its scan choice is disabled, and an empty frequency leaves its record as it was.
 */
#include "editors/fm_channel_editor.h"

#include "model/frequencies.h"
#include "model/reference_upkeep.h"
#include "model/text_ids.h"

namespace radio {

namespace {

constexpr TextId Title = T(21300, "FM Channel");
constexpr int FmFrequencyLength = 6;

} // namespace

Frm_X_FM::Frm_X_FM(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_FM", Title, ListKind::FMChannels, workspace, parent)
{
    setHelpPage("Frm_X_FM");
    const auto heldToBand = [this](const QString& typed) {
        return warnIfOutOfRange(FormatFMFre(typed), messenger());
    };
    body()
        .text(T(21310, "Frequency (MHz)"), "Frequency", m_frequency, TextRule::decimal(FmFrequencyLength))
        .onLeave(heldToBand);
    body()
        .choice(T(21320, "FM Scan"), "Scan", m_scan, {T(21350, "Skip"), T(21351, "Scan")})
        .enabledWhen([this] { return row() != FMVfoRow; });
}

void Frm_X_FM::loadRecord()
{
    const FMData* channel = data().FMDadas.used(row());
    m_frequency = channel ? FmFreToStr(channel->RxFre) : QString();
    // Without a stored record, a channel starts with 1, the second choice (Scan), and the VFO with
    // 0 (Skip).
    m_scan = channel ? channel->Scan : row() != FMVfoRow;
}

bool Frm_X_FM::storeRecord()
{
    FMData& channel = data().FMDadas.edit(row());
    if (!m_frequency.isEmpty()) {
        channel.RxFre = m_frequency.toDouble();
        channel.Scan = m_scan;
        channel.Valid = 1;
    } else if (row() != FMVfoRow) {
        // Only Valid is cleared; the old frequency and scan choice stay in the record.
        channel.Valid = 0;
    }
    UpdateFMRef(data());
    return true;
}

} // namespace radio

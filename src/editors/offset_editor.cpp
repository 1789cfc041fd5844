/*
 * Edits one offset as text: loading formats the stored value, and storing converts the text back
 * through correctedOffset, which is given the messenger.
 */
#include "editors/offset_editor.h"

#include "editors/entry_rules.h"
#include "model/frequencies.h"
#include "model/reference_upkeep.h"

namespace radio {

namespace {

constexpr TextId Title = T(21800, "Auto-Repeater Offset");
constexpr int OffsetLength = 8;

} // namespace

Frm_X_AutoRepFreq::Frm_X_AutoRepFreq(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_AutoRepFreq", Title, ListKind::AutoRepeaterOffsets, workspace, parent)
{
    setHelpPage("Frm_X_AutoRepFreq");
    body().text(T(21801, "Offset (MHz)"), "Offset", m_offset, TextRule::decimal(OffsetLength));
}

void Frm_X_AutoRepFreq::loadRecord()
{
    m_offset = FreToStr(data().AutoRepFreqs[row()]);
}

bool Frm_X_AutoRepFreq::storeRecord()
{
    // The new value must be in the list before UpdateAutoRepFreqRefs runs, since that works on the
    // data as a whole.
    data().AutoRepFreqs[row()] = correctedOffset(m_offset, messenger());
    UpdateAutoRepFreqRefs(data());
    return true;
}

} // namespace radio

/*
 * Edits one roaming channel through a draft. The constructor ties the form's fields to the members
 * of m_channel, so showing a row means replacing the draft, and storing means asking the draft to
 * write itself. The draft decides what is at fault, and this class turns the answer into a message
 * and, where one field is to blame, points to that field.
 */
#include "editors/roaming_channel_editor.h"

#include "editors/entry_rules.h"
#include "model/formatters.h"
#include "model/text_ids.h"

namespace radio {

namespace {

constexpr TextId Title = T(21900, "Roaming Channel");
constexpr TextId RxFrequencyMissing = T(99122, "Enter the receive frequency.");
constexpr TextId TxFrequencyMissing = T(99123, "Enter the transmit frequency.");
constexpr TextId FrequenciesEqual = T(99124, "The transmit frequency must differ from the…");
constexpr int NoSource = -1;

} // namespace

Frm_X_WanderCH::Frm_X_WanderCH(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_WanderCH", Title, ListKind::RoamingChannels, workspace, parent)
{
    setHelpPage("Frmxwanderch");
    const TextRule frequency = TextRule::decimal(FrequencyLength).withClipboardKeys();
    m_rxField = &body().text(T(21901, "RX Frequency (MHz)"), "ReceiveFrequency", m_channel.rx, frequency);
    m_txField = &body().text(T(21902, "TX Frequency (MHz)"), "TransmitFrequency", m_channel.tx, frequency);
    // nameField() would bring the default name back into a blank box, and a draft with a name
    // counts as used, so the name is a plain text field here.
    m_nameField = &body().text(T(21906, "Name"), "RoamingChannelName", m_channel.name,
                               TextRule::ascii(WanderCHData().WCName.capacity).withClipboardKeys());
    body().choice(T(21903, "Colour Code"), "ColorCode", m_channel.colourCode,
                  choicesOf(0, UnusedColourCode, GetColorCodeStr));
    body().choice(T(21904, "Time Slot"), "Slot", m_channel.slot, choicesOf(0, UnusedSlot, GetSlotStr));
    body()
        .choice(T(21905, "Fill from Channel"), "QuickFill", m_source,
                Choices{{{}, NoSource}} + duplexChannels(data()))
        .onChange([this] {
            // The blank entry leaves the draft as it is; a real pick overwrites all but the name.
            if (m_source != NoSource)
                m_channel.fillFrom(data().ChannelDadas[m_source]);
        });
}

void Frm_X_WanderCH::loadRecord()
{
    m_channel = RoamingChannelDraft::of(data(), row());
    // The last pick belongs to the row shown before.
    m_source = NoSource;
}

bool Frm_X_WanderCH::storeRecord()
{
    using enum RoamingChannelDraft::Fault;
    switch (m_channel.store(data(), row(), messenger())) {
    case NoRxFrequency:
        return refuse(RxFrequencyMissing, m_rxField);
    case NoTxFrequency:
        return refuse(TxFrequencyMissing, m_txField);
    case NameRepeated:
        return refuse(Message::NameRepeated, m_nameField);
    case SameFrequencies:
        form().refresh(); // they may be equal only since they were corrected
        return refuse(FrequenciesEqual);
    case None:
        break;
    }
    return true;
}

} // namespace radio

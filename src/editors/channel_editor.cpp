/*
 * Edits a working copy of one channel, which is either a row of the channel table or the
 * workspace's default channel. Loading fills the copy and the texts shown, and the handlers for
 * type, frequencies and contact change only that copy. Storing completes it and writes it to the
 * table or hands it to the workspace. For a row, an empty name clears the channel, and the
 * references to it are updated last.
 */
#include "editors/channel_editor.h"

#include "editors/channel_scan_lists.h"
#include "editors/contact_picker.h"
#include "model/defaults.h"
#include "model/frequencies.h"
#include "model/list_rows.h"
#include "model/lookups.h"
#include "model/reference_upkeep.h"
#include "model/text_ids.h"

#include <QDir>

namespace radio {

namespace {

constexpr TextId Title = T(20000, "Channel");
constexpr TextId DefaultChannelCommand = T(29008, "Default Channel…");
constexpr TextId NameAndFrequenciesRepeated = T(99013, "Another channel has this name and the same…");

} // namespace

Frm_X_CH::Frm_X_CH(Workspace& workspace, QWidget* parent, Mode mode)
    : RecordEditor("Frm_X_CH", Title, ListKind::Channels, workspace, parent), m_mode(mode)
{
    // Stepping through a list must not change the channels that the user only looks at.
    form().setUntouched(Untouched::Kept);
    setHelpPage("FrmChannelInformation");
    addFields();
    if (mode == Mode::DefaultChannel) {
        detachFromList(withoutMenuMarks(GetLangText(DefaultChannelCommand)));
        m_receiveField->focus(); // in the name box, an empty name would be filled
    }
}

void Frm_X_CH::loadRecord()
{
    m_channel = m_mode == Mode::DefaultChannel ? workspace().DefaultChannel() : data().ChannelDadas[row()];
    // An unused row is shown with default values, which reach the table only when the record is
    // stored.
    if (!isUsed(m_channel))
        m_channel = GetDefaultChannel(data(), workspace().DefaultChannel(), row());
    m_channel.ScanList = Save_ChScanList(Load_ChScanList(data(), m_channel.ScanList));
    // Invert wins over TalkAround, but only in the copy: the row keeps its value until a store.
    if (m_channel.Invert)
        m_channel.TalkAround = 0;

    m_name = m_channel.Name.text();
    // An empty name would delete the channel on storing, so a nameless row is offered one; the
    // default channel may stay nameless.
    if (m_name.isEmpty() && m_mode == Mode::CurrentRow)
        m_name = isVfo() ? GetRowName(kind(), row()) : freeName();
    m_nameEmptied = false;
    m_receiveText = FreToStr(m_channel.RX_Fre);
    m_transmitText = GetTxFreStr(m_channel);
    followType();
    m_encryption.afterShowing(m_channel, encryptionKind());
}

bool Frm_X_CH::storeRecord()
{
    // The default channel is no row of the table, so it needs neither the name check nor the
    // reference update.
    if (m_mode == Mode::DefaultChannel)
        return storeDefaultChannel();
    // Read before either branch overwrites it, since the update of references takes the earlier
    // state as well as the row.
    const int oldValid = data().ChannelDadas[row()].Valid;
    if (m_name.isEmpty()) {
        data().ChannelDadas.edit(row()).Valid = 0;
    } else {
        if (!checkChannelName())
            return false;
        CHData channel = completedChannel();
        channel.Valid = 1;
        data().ChannelDadas.edit(row()) = channel;
    }
    UpdateChannelRefs(data(), row(), oldValid);
    return true;
}

bool Frm_X_CH::storeDefaultChannel()
{
    const WriteResult result = workspace().SaveDefaultChannel(completedChannel());
    if (!result) {
        const QString message = GetLangText(Message::FileError) + u'\n' +
                                QDir::toNativeSeparators(workspace().defaultChannelPath());
        messenger().tellFailure(message, result.reason);
    }
    return result.written;
}

bool Frm_X_CH::checkChannelName()
{
    if (!workspace().settings().SameName())
        return checkName(m_name, m_nameField);
    return CheckChannelNameFre(data(), row(), m_name, m_channel) ||
           refuse(NameAndFrequenciesRepeated, m_nameField);
}

CHData Frm_X_CH::completedChannel() const
{
    CHData channel = m_channel;
    channel.Name = m_name;
    channel.Call_ID = validOrFirst(data(), Target::Contacts, channel.Call_ID);
    return channel;
}

void Frm_X_CH::followType()
{
    m_encryption.afterTypeChange(m_channel, encryptionKind());
    // A channel that is neither analog-only nor without an analog side matches neither branch, and
    // the flag keeps its value.
    if (channel_rules::isAnalogOnly(m_channel))
        m_canMuteAprs = true;
    else if (!channel_rules::hasAnalogSide(m_channel))
        m_canMuteAprs = false;
}

void Frm_X_CH::takeFrequencies()
{
    const int outOfRange = channel_rules::NormaliseChannelFrequencies(m_channel, m_receiveText,
                                                                      m_transmitText, workspace().band());
    // The count gives one warning for each frequency out of range, so 2 warns twice.
    for (int i = 0; i < outOfRange; ++i)
        warn(Message::FreOutOfRange);
}

void Frm_X_CH::chooseContact()
{
    // Without a choice from the picker, the present contact stays.
    if (const std::optional<int> contact = pickContact(data(), m_channel.Call_ID, false, this))
        m_channel.Call_ID = *contact;
}

} // namespace radio

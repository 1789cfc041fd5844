/*
 * Builds the alarm form on the dialog's own copies of two records, m_alert and m_option, while the
 * channel and code lists are read from the workspace. The fields and the rules that enable them
 * work on these copies, so the workspace keeps its old settings until store writes both records
 * back. Some members of the alarm contact and the alarm messages have no field here; the
 * constructor puts those in order once the groups are built.
 */
#include "settings/alarm_dialog.h"

#include "model/choice_texts.h"
#include "model/formatters.h"
#include "platform/numbers.h"
#include "settings/number_lists.h"

namespace radio {

namespace {

constexpr TextId AlarmKindLabel = T(2602, "Alarm Type");
constexpr TextId ChannelLabel = T(2609, "Emergency Channel");
constexpr TextId LocalAlarm = T(2630, "Local Alarm");
constexpr TextId AssignedChannel = T(2634, "Assigned Channel");
constexpr TextId CurrentChannel = T(2635, "Current Channel");
constexpr TextId Continuous = T(2636, "Continuous");

constexpr int LastRing = 3;

// The stored number is the number shown, and 0 is not offered.
Choices durations()
{
    return numbers(1, 255);
}

// Stored 0 means continuous; 1 to 255 are stored as shown.
Choices cycles()
{
    return zeroAs(Continuous, 255);
}

/// The channels that transmit in that mode, by their rows.
Choices alarmChannels(const DataSet& data, bool digital)
{
    Choices channels;
    data.ChannelDadas.forEachUsed([&](int row, const CHData& channel) {
        // The lowest bit of Type decides, so types 1 and 3 count as digital, 0 and 2 as analog.
        // The stored value is the channel's row, not its place in the list: if only rows 0 and 5
        // match, the choices carry 0 and 5.
        if (row < ChannelCount && (channel.Type & 1) == digital)
            channels.push_back({channel.Name.text(), row});
    });
    return channels;
}

/// With no channel to choose from, the first row is stored.
ChoiceField& addChannel(Section& section, const QString& key, std::int16_t& row, Choices channels)
{
    // The list is passed ready-made, so this is settled once, while the form is built, and changes
    // only the dialog's copy.
    if (channels.empty())
        row = 0;
    return section.choice(ChannelLabel, key, row, std::move(channels));
}

QString checkedDmrId(const QString& text)
{
    // Text that is not digits counts as 0, and digits that cannot be converted count as MaxDmrId.
    // Either way the result still passes through heldToCallIds.
    const std::int32_t id = isDigits(text) ? StrToLongDef(text, MaxDmrId) : 0;
    return QString::number(heldToCallIds(id));
}

} // namespace

FrmAlert::FrmAlert(Workspace& workspace, QWidget* parent)
    : FormDialog("FrmAlert", T(2600, "Alarm Settings"), parent), m_workspace(workspace),
      m_alert(workspace.data().Head.AlertData), m_option(workspace.data().Head.OptionData)
{
    setHelpPage("FrmAlarmSetting");
    Section& alarms = body().row().evenly();
    addAnalogAlarm(alarms.group(T(30200, "Analog Alarm"), "AnalogAlarm"));
    addDigitalAlarm(alarms.group(T(30201, "Digital Alarm"), "DigitalAlarm"));
    Section& triggers = body().row().evenly();
    addWorkAlone(triggers.group(T(30202, "Work Alone")));
    addManDown(triggers.group(T(105024, "Man Down")));
    normaliseHiddenSettings();
}

void FrmAlert::addAnalogAlarm(Section& section)
{
    // Kind 0 is the local alarm, the first entry of the list below. The tests capture the dialog
    // and read m_alert afresh at each call, so they follow the user's choice and stay valid after
    // this method returns.
    const auto isLocal = [this] { return m_alert.AnaKind == 0; };
    const auto transmits = std::not_fn(isLocal);
    section.choice(
        AlarmKindLabel, "EmergencyAlarm", m_alert.AnaKind,
        {LocalAlarm, T(2631, "Transmit, Type 1"), T(2632, "Transmit, Type 2"), T(2633, "Transmit, Type 3")});
    // The ID is captured as it was when the form was built, and each change of signalling puts it
    // back. With 4 loaded and 7 chosen since, a switch from DTMF to 5Tone gives 4 again, because 7
    // was picked from the other list of codes.
    section
        .choice(T(2603, "ID Signalling"), "ENITypeSelected", m_alert.ToneType,
                {T(2436, "None"), "DTMF", "5Tone"})
        .enabledWhen(transmits)
        .onChange([this, loadedID = m_alert.Tone_ID] { m_alert.Tone_ID = loadedID; });
    // The list is given as a function because it depends on the signalling, which can change while
    // the form is open.
    section.choice(T(2604, "Emergency ID"), "EmergencyID", m_alert.Tone_ID, [this] { return emergencyIDs(); })
        .enabledWhen(transmits);
    section.choice(T(2605, "Alarm Time (s)"), "AlarmTimes", m_alert.Time, durations()).enabledWhen(isLocal);
    section.choice(T(2606, "Transmit Time (s)"), "DurationOfTX", m_alert.Tx_Time, durations())
        .enabledWhen(transmits);
    section.choice(T(2607, "Receive Time (s)"), "Duration of RX (S)", m_alert.Rx_Time, durations())
        .enabledWhen(transmits);
    section.choice(T(2608, "Channel Selection"), "Emergency ENI", m_alert.Set,
                   {AssignedChannel, CurrentChannel});
    // The fixed channel counts only for the assigned channel, which is stored as 0.
    addChannel(section, "EmergencyChannel", m_alert.AnaChan, alarmChannels(m_workspace.data(), false))
        .enabledWhen([this] { return m_alert.Set == 0; });
    section.choice(T(2610, "Cycles"), "EmergencyCycle", m_alert.Cycle, cycles());
}

void FrmAlert::addDigitalAlarm(Section& section)
{
    ContactData& target = m_alert.AlarmContact;
    // Text that is no number is stored as 0. The closures refer to a member of m_alert, not to a
    // local object, so they hold for as long as the dialog does.
    const TextValue id([&target] { return QString::number(target.Code); },
                       [&target](const QString& text) { target.Code = StrToLongDef(text, 0); });
    section.choice(AlarmKindLabel, "EmergencyAlarm", m_alert.DigiKind,
                   {LocalAlarm, T(2631, "Transmit, Type 1"), T(30234, "Transmit, Type 4"),
                    T(30235, "Transmit, Type 5")});
    section.choice(T(20521, "Call Type"), "CallType", target.Call_Type, numbered(callTypeTexts()));
    section.text(T(20510, "DMR ID"), "TG/DMRID", id, TextRule::digits(8).withClipboardKeys())
        .onLeave(checkedDmrId);
    section.choice(T(20522, "Alarm Time (s)"), "AlarmTime", m_alert.Digi_Time, durations());
    section.choice(T(20523, "Transmit Time (s)"), "DurationOfTX", m_alert.Digi_Tx_Time, durations());
    section.choice(T(20524, "Receive Time (s)"), "DurationOfRX", m_alert.Digi_Rx_Time, durations());
    section.choice(T(20525, "Channel Selection"), "Emergency ENI2", m_alert.Digi_Set,
                   {AssignedChannel, CurrentChannel});
    addChannel(section, "Emergency ENI1", m_alert.DigiChan, alarmChannels(m_workspace.data(), true))
        .enabledWhen([this] { return m_alert.Digi_Set == 0; });
    section.choice(T(20526, "Cycles"), "EmergencyCycle", m_alert.Digi_Cycle, cycles());
    section.check(T(30250, "Receive Alarms"), "ReceiveAlarm", m_alert.DigiAlarmRevEn);
    // Ring goes only with a private call; any other call type sets it to 0.
    form().always([&target] {
        if (target.Call_Type != PrivateCall)
            target.Ring = 0;
    });
}

void FrmAlert::addWorkAlone(Section& section)
{
    // The shown number is one more than the stored one, so 1 to 256 minutes are stored as 0 to
    // 255; a stored 9 reads as 10 min.
    section.choice(T(30220, "Response Time"), "ResponseTime", m_alert.AloneTime,
                   fromOne(256, T(30230, " min")));
    section.choice(T(30221, "Warning Time"), "WarningTime", m_alert.AloneProTime,
                   fromOne(256, T(30231, " s")));
    section.choice(T(30222, "Response"), "Response", m_alert.AloneAck,
                   {T(30232, "Type 1"), T(30233, "Type 2")});
}

void FrmAlert::addManDown(Section& section)
{
    section.check(T(30153, "Man-Down Alarm"), "ManDown", m_option.FailAlarm);
    section.choice(T(30194, "Man-Down Delay"), "ManDownDelay", m_option.ManDownWait, numbers(0, 255));
}

Choices FrmAlert::emergencyIDs() const
{
    // An empty list also tells store that there is no ID to keep.
    if (m_alert.ToneType == NoAlarmCode)
        return {};
    // Each signalling other than none and DTMF takes its numbers from the five-tone codes.
    return usedEntryNumbers(m_workspace.data(),
                            m_alert.ToneType == DtmfAlarmCode ? Target::DtmfCodes : Target::FiveToneCodes);
}

void FrmAlert::normaliseHiddenSettings()
{
    // The comma fold assigns every text passed in from its own view, one after the other.
    const auto trim = [](auto&... texts) { ((texts = texts.view()), ...); };
    ContactData& target = m_alert.AlarmContact;
    trim(target.Name, target.City, m_alert.AlarmSms, m_alert.StunSms, m_alert.KillSms, m_alert.WakeSms);
    keepWithin(target.Ring, 0, LastRing, 0);
}

bool FrmAlert::store()
{
    // The ID becomes 0 both without signalling and when the chosen signalling has no used code.
    // This must come before the copy below, or the old ID would be stored.
    if (emergencyIDs().empty())
        m_alert.Tone_ID = 0;
    m_workspace.data().Head.AlertData = m_alert;
    m_workspace.data().Head.OptionData = m_option;
    // The notice follows both assignments, so that whoever reacts to it finds the new alarm and
    // option records together.
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio

#include "settings/alarm_dialog.h"

#include "model/choice_texts.h"
#include "model/formatters.h"
#include "platform/numbers.h"
#include "settings/number_lists.h"

namespace radio {

namespace {

constexpr TextId AlarmKindLabel = 2602;
constexpr TextId ChannelLabel = 2609;
constexpr TextId LocalAlarm = 2630;
constexpr TextId AssignedChannel = 2634;
constexpr TextId CurrentChannel = 2635;
constexpr TextId Continuous = 2636;

constexpr int LastRing = 3;

Choices durations()
{
    return numbers(1, 255);
}

Choices cycles()
{
    return zeroAs(Continuous, 255);
}

/// The channels that transmit in that mode, by their rows.
Choices alarmChannels(const DataSet& data, bool digital)
{
    Choices channels;
    data.ChannelDadas.forEachUsed([&](int row, const CHData& channel) {
        if (row < ChannelCount && (channel.Type & 1) == digital)
            channels.push_back({channel.Name.text(), row});
    });
    return channels;
}

/// With no channel to choose from, the first row is stored.
ChoiceField& addChannel(Section& section, const QString& key, std::int16_t& row, Choices channels)
{
    if (channels.empty())
        row = 0;
    return section.choice(ChannelLabel, key, row, std::move(channels));
}

QString checkedDmrId(const QString& text)
{
    const std::int32_t id = isDigits(text) ? StrToLongDef(text, MaxDmrId) : 0;
    return QString::number(heldToCallIds(id));
}

} // namespace

FrmAlert::FrmAlert(Workspace& workspace, QWidget* parent)
    : FormDialog("FrmAlert", 2600, parent), m_workspace(workspace), m_alert(workspace.data().Head.AlertData),
      m_option(workspace.data().Head.OptionData)
{
    setHelpPage("FrmAlarmSetting");
    Section& alarms = body().row().evenly();
    addAnalogAlarm(alarms.group(30200, "AnalogAlarm"));
    addDigitalAlarm(alarms.group(30201, "DigitalAlarm"));
    Section& triggers = body().row().evenly();
    addWorkAlone(triggers.group(30202));
    addManDown(triggers.group(105024));
    normaliseHiddenSettings();
}

void FrmAlert::addAnalogAlarm(Section& section)
{
    const auto isLocal = [this] { return m_alert.AnaKind == 0; };
    const auto transmits = std::not_fn(isLocal);
    section.choice(AlarmKindLabel, "EmergencyAlarm", m_alert.AnaKind, {LocalAlarm, 2631, 2632, 2633});
    section.choice(2603, "ENITypeSelected", m_alert.ToneType, {2436, "DTMF", "5Tone"})
        .enabledWhen(transmits)
        .onChange([this, loadedID = m_alert.Tone_ID] { m_alert.Tone_ID = loadedID; });
    section.choice(2604, "EmergencyID", m_alert.Tone_ID, [this] { return emergencyIDs(); })
        .enabledWhen(transmits);
    section.choice(2605, "AlarmTimes", m_alert.Time, durations()).enabledWhen(isLocal);
    section.choice(2606, "DurationOfTX", m_alert.Tx_Time, durations()).enabledWhen(transmits);
    section.choice(2607, "Duration of RX (S)", m_alert.Rx_Time, durations()).enabledWhen(transmits);
    section.choice(2608, "Emergency ENI", m_alert.Set, {AssignedChannel, CurrentChannel});
    addChannel(section, "EmergencyChannel", m_alert.AnaChan, alarmChannels(m_workspace.data(), false))
        .enabledWhen([this] { return m_alert.Set == 0; });
    section.choice(2610, "EmergencyCycle", m_alert.Cycle, cycles());
}

void FrmAlert::addDigitalAlarm(Section& section)
{
    ContactData& target = m_alert.AlarmContact;
    const TextValue id([&target] { return QString::number(target.Code); },
                       [&target](const QString& text) { target.Code = StrToLongDef(text, 0); });
    section.choice(AlarmKindLabel, "EmergencyAlarm", m_alert.DigiKind, {LocalAlarm, 2631, 30234, 30235});
    section.choice(20521, "CallType", target.Call_Type, numbered(callTypeTexts()));
    section.text(20510, "TG/DMRID", id, TextRule::digits(8).withClipboardKeys()).onLeave(checkedDmrId);
    section.choice(20522, "AlarmTime", m_alert.Digi_Time, durations());
    section.choice(20523, "DurationOfTX", m_alert.Digi_Tx_Time, durations());
    section.choice(20524, "DurationOfRX", m_alert.Digi_Rx_Time, durations());
    section.choice(20525, "Emergency ENI2", m_alert.Digi_Set, {AssignedChannel, CurrentChannel});
    addChannel(section, "Emergency ENI1", m_alert.DigiChan, alarmChannels(m_workspace.data(), true))
        .enabledWhen([this] { return m_alert.Digi_Set == 0; });
    section.choice(20526, "EmergencyCycle", m_alert.Digi_Cycle, cycles());
    section.check(30250, "ReceiveAlarm", m_alert.DigiAlarmRevEn);
    form().always([&target] {
        if (target.Call_Type != PrivateCall)
            target.Ring = 0;
    });
}

void FrmAlert::addWorkAlone(Section& section)
{
    section.choice(30220, "ResponseTime", m_alert.AloneTime, fromOne(256, 30230));
    section.choice(30221, "WarningTime", m_alert.AloneProTime, fromOne(256, 30231));
    section.choice(30222, "Response", m_alert.AloneAck, {30232, 30233});
}

void FrmAlert::addManDown(Section& section)
{
    section.check(30153, "ManDown", m_option.FailAlarm);
    section.choice(30194, "ManDownDelay", m_option.ManDownWait, numbers(0, 255));
}

Choices FrmAlert::emergencyIDs() const
{
    if (m_alert.ToneType == NoAlarmCode)
        return {};
    return usedEntryNumbers(m_workspace.data(),
                            m_alert.ToneType == DtmfAlarmCode ? Target::DtmfCodes : Target::FiveToneCodes);
}

void FrmAlert::normaliseHiddenSettings()
{
    const auto trim = [](auto&... texts) { ((texts = texts.view()), ...); };
    ContactData& target = m_alert.AlarmContact;
    trim(target.Name, target.City, m_alert.AlarmSms, m_alert.StunSms, m_alert.KillSms, m_alert.WakeSms);
    keepWithin(target.Ring, 0, LastRing, 0);
}

bool FrmAlert::store()
{
    if (emergencyIDs().empty())
        m_alert.Tone_ID = 0;
    m_workspace.data().Head.AlertData = m_alert;
    m_workspace.data().Head.OptionData = m_option;
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio

/*
 * Drives the alarm dialog as a user would and compares the records it stores. The fixture leaves
 * only a few channels and codes valid, so that the entries of each list are known. A test sets the
 * shared data, lets edit() run its steps in the window and then reads the same data again, so that
 * one edit can start from the result of another.
 */
#include "settings/alarm_dialog.h"
#include "settings/settings_fixture.h"
#include "support/window_checks.h"

namespace radio {
namespace {

using test::WindowDriver;

class Alarm : public test::SettingsFixture<FrmAlert> {
protected:
    Alarm()
    {
        data.ChannelDadas = {};
        // Alarm channels are stored as these row numbers, counted from 0: the second analog
        // channel is stored as 8. The VFO row below must not be offered.
        test::putChannel(data, 2, "Analog", 145.5, AnalogChannel);
        test::putChannel(data, 3, "Digital");
        test::putChannel(data, 8, "Analog", 145.6, AnalogChannel);
        test::putChannel(data, 3999, "Last");
        test::putChannel(data, VfoARow, "VFO");
        data.Head.DTMFData.EncInfo = {};
        // Codes are shown from 1 and stored from 0, so these two appear as "2" and "5".
        data.Head.DTMFData.EncInfo[1].Length = data.Head.DTMFData.EncInfo[4].Length = 3;
        data.Head.Tone5Data.Info = {};
    }

    AlertData& alert = data.Head.AlertData;
};

TEST_F(Alarm, EveryChoiceLandsInItsField)
{
    // Most numbers differ from their neighbours, so that a value stored in the wrong field shows
    // up.
    AlertData expected{.AnaKind = 2,
                       .ToneType = 1,
                       .Tone_ID = 4,
                       .Time = 255,
                       .Tx_Time = 11,
                       .Rx_Time = 12,
                       .AnaChan = 8,
                       .Set = 1,
                       .Cycle = 13,
                       .DigiKind = 3,
                       .DigiChan = 3999,
                       .Digi_Time = 14,
                       .Digi_Tx_Time = 15,
                       .Digi_Rx_Time = 16,
                       .Digi_Set = 0,
                       .Digi_Cycle = 17,
                       .AloneTime = 255,
                       .AloneProTime = 18,
                       .AloneAck = 1,
                       .DigiAlarmRevEn = 1,
                       .AlarmContact = alert.AlarmContact};
    expected.AlarmContact.Call_Type = GroupCall;
    expected.AlarmContact.Code = 123;
    // No step below touches this text, so it must come through the edit unchanged.
    expected.KillSms = alert.KillSms = u"Hidden text";
    // The contact in expected was copied before this line, so the ring must end as it was then.
    alert.AlarmContact.Ring = 2;

    const auto work = [](WindowDriver& window) {
        EXPECT_EQ(window.entries("Emergency ENI1"), (QStringList{"Digital", "Last"}));
        // Chosen before the alarm type, because a choice there can disable this list. For the same
        // reason EmergencyChannel is set before "Emergency ENI" turns to the current channel; the
        // channel must be stored all the same.
        window.choose("AlarmTimes", "255");
        window.chooseAt("AnalogAlarm/EmergencyAlarm", 2);
        window.chooseAt("DigitalAlarm/EmergencyAlarm", 3);
        window.chooseAt("EmergencyChannel", 1);
        window.chooseAt("Response", 1);
        // ENITypeSelected comes before EmergencyID, whose entries depend on it. Some entries are
        // stored one lower than they read: "5" as 4, "256 min" as 255, "19 s" as 18.
        const std::pair<const char*, const char*> choices[]{
            {"ENITypeSelected", "DTMF"},
            {"EmergencyID", "5"},
            {"AnalogAlarm/DurationOfTX", "11"},
            {"Duration of RX (S)", "12"},
            {"Emergency ENI", "Current Channel"},
            {"AnalogAlarm/EmergencyCycle", "13"},
            {"Emergency ENI1", "Last"},
            {"AlarmTime", "14"},
            {"DigitalAlarm/DurationOfTX", "15"},
            {"DurationOfRX", "16"},
            {"DigitalAlarm/EmergencyCycle", "17"},
            {"ResponseTime", "256 min"},
            {"WarningTime", "19 s"},
            {"CallType", "Group Call"},
            {"ManDownDelay", "255"},
        };
        for (const auto& [key, entry] : choices)
            window.choose(key, entry);
        window.setChecked("ReceiveAlarm", true);
        window.setChecked("ManDown", true);
        window.type("TG/DMRID", "123");
    };
    // Runs before the real edit, while the data still differs from what the steps would store.
    expectCancelChangesNothing(work);
    edit(work);
    EXPECT_EQ(alert, expected);
    // These two are kept in the optional settings, not in the alarm record.
    EXPECT_EQ(option.FailAlarm, 1);
    EXPECT_EQ(option.ManDownWait, 255);
}

TEST_F(Alarm, TypeAndChannelSelectionEnableTheirLists)
{
    edit([](WindowDriver& window) {
        // The flag serves as the entry's index too: false picks the first entry, true the second.
        for (const bool second : {false, true}) {
            window.chooseAt("AnalogAlarm/EmergencyAlarm", second);
            for (const char* key :
                 {"ENITypeSelected", "EmergencyID", "AnalogAlarm/DurationOfTX", "Duration of RX (S)"})
                EXPECT_EQ(window.isEnabled(key), second) << key;
            EXPECT_NE(window.isEnabled("AlarmTimes"), second);
            window.chooseAt("Emergency ENI", second);
            EXPECT_NE(window.isEnabled("EmergencyChannel"), second);
            // The digital channel list must ignore the analog choice just made; only "Emergency
            // ENI2" closes it.
            EXPECT_TRUE(window.isEnabled("Emergency ENI1"));
            window.chooseAt("Emergency ENI2", second);
            EXPECT_NE(window.isEnabled("Emergency ENI1"), second);
        }
    });
}

TEST_F(Alarm, TheEmergencyIDFollowsItsSignalling)
{
    alert = {.AnaKind = 1, .ToneType = DtmfAlarmCode, .Tone_ID = 4};
    data.Head.Tone5Data.Info[99].Valid = 1;
    edit([](WindowDriver& window) {
        EXPECT_EQ(window.entries("EmergencyID"), (QStringList{"2", "5"}));
        window.choose("ENITypeSelected", "5Tone");
        EXPECT_EQ(window.text("EmergencyID"), "100");
        // The way back to DTMF must bring back code 5, stored as 4, and not the first entry of the
        // list, which is 2.
        window.choose("ENITypeSelected", "DTMF");
    });
    EXPECT_EQ(alert.Tone_ID, 4);
    // The first type has no codes, so the stored number falls to 0.
    edit([](WindowDriver& window) { window.chooseAt("ENITypeSelected", 0); });
    EXPECT_EQ(alert.Tone_ID, 0);
}

TEST_F(Alarm, ValuesThatNoEntryHasBecomeTheFirst)
{
    // Channel 3 exists but is digital, so the analog choice falls to channel 2; -7 falls to the
    // first digital channel, 3. The time falls to 1, the cycle and the ring to 0.
    alert = {.Time = 0, .AnaChan = 3, .Cycle = 300, .DigiChan = -7};
    alert.AlarmContact.Ring = 4;
    edit();
    EXPECT_EQ(std::tuple(alert.Time, alert.AnaChan, alert.Cycle, alert.DigiChan, alert.AlarmContact.Ring),
              std::tuple(1, 2, 0, 3, 0));

    // With no channel to fall back on, both numbers become 0. Ring 3 is kept, where 4 above was
    // not.
    data.ChannelDadas = {};
    alert.AlarmContact.Ring = 3;
    edit();
    EXPECT_EQ(std::tuple(alert.AnaChan, alert.DigiChan, alert.AlarmContact.Ring), std::tuple(0, 0, 3));
}

TEST_F(Alarm, OnlyADmrIdIsStoredAsTheTarget)
{
    // 16776416 ends as 16776415, while 16777215 is accepted. Of "-9e9" only the digits remain,
    // which gives 99, and an empty box gives 0.
    const std::pair<const char*, int> typed[]{
        {"16776415", 16776415}, {"16776416", 16776415}, {"16777215", 16777215}, {"", 0}, {"-9e9", 99},
    };
    for (const auto& [text, stored] : typed) {
        edit([text = text](WindowDriver& window) { window.type("TG/DMRID", text); });
        EXPECT_EQ(alert.AlarmContact.Code, stored) << text;
    }
    // Neither the stored -5 nor the pasted fraction makes an ID, so 0 is stored.
    alert.AlarmContact.Code = -5;
    edit([](WindowDriver& window) { window.paste("TG/DMRID", "1.5"); });
    EXPECT_EQ(alert.AlarmContact.Code, 0);
}

TEST_F(Alarm, FitsInEveryLanguage)
{
    test::checkInEveryLanguage<FrmAlert>(workspace);
}

} // namespace
} // namespace radio

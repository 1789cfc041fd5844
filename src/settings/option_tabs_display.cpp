/*
 * Fills the power-on and display tabs, binding the controls to the dialog's copies of the
 * settings. Many lists are stored by position, so the order of their entries is part of the stored
 * format. The start-up channels depend on their zone, which is why their list is rebuilt from the
 * zone and a change of zone translates the stored channel. The backlight duration is tied to the
 * power save setting of another tab.
 */
#include "settings/number_lists.h"
#include "settings/option_dialog.h"
#include "settings/power_on_text.h"
#include "settings/terminated_text.h"

namespace radio {

namespace {

constexpr TextId AlwaysOn = T(39044, "Always On");
constexpr TextId FirstColour = T(3991020, "Colour 1");
constexpr int ColourCount = 8;

/// A start-up channel is stored as its position in the list of its zone, which leaves out unused members.
/// When the zone changes, the same member of the new zone is chosen if that is listed.
Action keepingMember(const DataSet& data, const std::uint8_t& zone, std::uint8_t& channel)
{
    // The former zone is kept by value, since the reference already shows the new zone when the
    // action runs. Zone and channel are captured by reference and must outlive the action; here
    // they are fields of the dialog's m_extra.
    return [&, formerZone = zone]() mutable {
        // Read before the channel is overwritten, because the old position has a meaning only in
        // the old list. If that lists members 1, 3 and 4, position 1 is member 3; in a new zone
        // listing 1, 2 and 3 the channel becomes 2. The exchange also remembers the new zone for
        // the next change.
        const int member = ShowCBL_ZoneChannel(data, std::exchange(formerZone, zone)).at(channel).value;
        channel = static_cast<std::uint8_t>(shownPosition(ShowCBL_ZoneChannel(data, zone), member));
    };
}

} // namespace

void Frm_Opt::addPowerOn(const Page& page)
{
    page.left.choice(T(30164, "Power-On Screen"), "Power-onInterface", m_option.StartDspSet,
                     {T(39027, "Type 1"), T(39028, "Type 2"), T(39049, "Type 3")});
    addPowerOnText(page.whole, m_option);

    Section& below = page.whole.row().evenly();
    Section& password = below.group(T(105012, "Password"));
    password.choice(T(30165, "Power-On Password"), "Power-onPassword", m_option.Password, offOn());
    password
        .text(T(30102, "Password Digits"), "Power-onPasswordChar", terminatedText(m_option.Password_Char),
              TextRule::digits(8))
        .secret();
    addStartUpChannels(below.group(T(105013, "Start-Up Channels")));
}

void Frm_Opt::addStartUpChannels(Section& section)
{
    section.choice(T(39128, "Fixed Start-Up Channels"), "Default Startup Channel", m_extra.StartChUse,
                   offOn());

    // Taken once for both sides; the lambda below may refer to it because it runs only within this
    // method.
    const Choices zones = ShowCBL_Zone(data());
    const auto isOn = [this] { return m_extra.StartChUse != 0; };
    const auto addSide = [&](TextId zoneLabel, const QString& side, std::uint8_t& zone,
                             std::uint8_t& channel) {
        // Has to precede the rest: keepingMember copies the zone at once as the former one, and
        // the channel list is looked up by it.
        normalise(zone, zones);
        section.choice(zoneLabel, "Startup Zone " + side, zone, zones)
            .enabledWhen(isOn)
            .onChange(keepingMember(data(), zone, channel));
        // Passed as a function and not as a finished list, so that the channels can follow the
        // zone. It captures the zone by reference for the same reason.
        const auto channels = [this, &zone] { return byPosition(ShowCBL_ZoneChannel(data(), zone)); };
        // The label of the channel is the text after that of its zone: 39129 is followed by 39130
        // for side A, 39131 by 39132 for side B.
        section.choice(zoneLabel + 1, "Startup Channel " + side, channel, channels).enabledWhen(isOn);
    };
    addSide(T(39129, "Start-Up Zone A"), "A", m_extra.StartZone1, m_extra.StartCurChan1);
    addSide(T(39131, "Start-Up Zone B"), "B", m_extra.StartZone2, m_extra.StartCurChan2);
}

void Frm_Opt::addDisplay(const Page& page)
{
    // Joins two runs that would both count from 1, so byPosition numbers the result anew: 0 is
    // always on, 1 to 6 are 5 to 30 seconds and 7 to 11 are 1 to 5 minutes. An entry put in
    // between would shift the meaning of stored values.
    const Choices durations = byPosition(zeroAs(AlwaysOn, 6, {.times = 5, .unit = Text::Seconds}) +
                                         numbers(1, 5, {.unit = T(39054, " min")}));
    Section& light = page.left.group(T(105014, "Backlight"));
    light.choice(T(30156, "Brightness"), "Brightness", m_option.Lightness, fromOne(5));
    light.choice(T(30170, "Backlight Duration"), "AutoBacklightDuration", m_option.AutoBKLightTime, durations)
        .onChange([this] {
            // An always lit display rules out power save. addPowerSave holds the opposite
            // direction, so the setting changed last wins.
            if (m_option.AutoBKLightTime == 0)
                m_option.PowerSave = 0;
        });
    light.choice(T(39134, "Backlight Delay on Receive"), "Rx Backlight Delay", m_extra.RxDimWait,
                 zeroAs(AlwaysOn, 30));

    Section& screen = page.left.group(T(105015, "Screen"));
    // Stored in steps of five that begin at 5: 0 is shown as 5, 3 as 20 and 11 as 60.
    screen.choice(T(30179, "Menu Exit Time"), "MenuExitTime", m_option.IdleWait,
                  numbers(0, 11, {.times = 5, .plus = 5}));
    screen.choice(T(30196, "Show Time"), "TimeDisplay", m_option.DateDisKind, offOn());
    screen.choice(T(39136, "Standby Picture"), "Standby BK picture", m_extra.WorkBackPic,
                  {Text::Off, T(3991008, "Custom Picture")});
    screen.choice(T(39149, "Screen Mode"), "ScreenMode", m_extra.DisplayMode,
                  {T(3991015, "Mode 1"), T(3991016, "Mode 2")});
    screen.choice(T(39170, "Channel Number Display"), "display channel number", m_extra.ChanNumDisKind,
                  {T(3991028, "Type 1"), T(3991029, "Type 2")});

    Section& calls = page.right.group(T(105008, "Calls"));
    calls.choice(T(39107, "Last Caller"), "LastCaller", m_option.LastCallDis,
                 {Text::Off, T(39055, "Type 1"), T(39056, "Type 2"), T(39058, "Type 3")});
    calls.choice(T(39133, "Keep Last Caller on Channel Change"), "CH Switching keeps Last Caller",
                 m_extra.LastHeardChanSet, offOn());
    calls.choice(T(39111, "Call Display Mode"), "CallDisplayMode", m_option.CallModeDisKind,
                 {T(39059, "Mode 1"), T(39060, "Mode 2")});
    calls.choice(T(39116, "Show Current Contact"), "Current Contact Display", m_option.MenuDisWorkContact,
                 offOn());

    const Choices palette = textRun(FirstColour, ColourCount);
    Section& colours = page.right.group(T(105016, "Colours"));
    // Shares only the first six texts with the palette. The last two entries are stored by
    // position as well, so the one labelled Colour 9 is 6 and Colour 10 is 7.
    colours.choice(
        T(39112, "Call Sign Colour"), "CallSignDisplayColor", m_option.CallSignRedDis,
        byPosition(textRun(FirstColour, 6) + listOf({T(39061, "Colour 9"), T(39062, "Colour 10")})));
    // Has a run of texts of its own, so the palette is not reused although the number of colours
    // is the same.
    colours.choice(T(39135, "Standby Text Colour"), "StandbyTextColor", m_extra.WorkCharDisColour,
                   textRun(T(3991000, "Colour 1"), ColourCount));
    colours.choice(T(39153, "Zone Name Colour A"), "Zone Name Colour A", m_extra.ZoneNameColourA, palette);
    colours.choice(T(39154, "Zone Name Colour B"), "Zone Name Colour B", m_extra.ZoneNameColourB, palette);
    colours.choice(T(39155, "Channel Name Colour A"), "Channel Name Color A", m_extra.ChanNameColourA,
                   palette);
    colours.choice(T(39156, "Channel Name Colour B"), "Channel Name Color B", m_extra.ChanNameColourB,
                   palette);
}

} // namespace radio

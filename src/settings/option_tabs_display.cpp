#include "settings/number_lists.h"
#include "settings/option_dialog.h"
#include "settings/power_on_text.h"
#include "settings/terminated_text.h"

namespace radio {

namespace {

constexpr TextId AlwaysOn = 39044;
constexpr TextId FirstColour = 3991020;
constexpr int ColourCount = 8;

/// A start-up channel is stored as its position in the list of its zone, which leaves out unused members.
/// When the zone changes, the same member of the new zone is chosen if that is listed.
Action keepingMember(const DataSet& data, const std::uint8_t& zone, std::uint8_t& channel)
{
    return [&, formerZone = zone]() mutable {
        const int member = ShowCBL_ZoneChannel(data, std::exchange(formerZone, zone)).at(channel).value;
        channel = static_cast<std::uint8_t>(shownPosition(ShowCBL_ZoneChannel(data, zone), member));
    };
}

} // namespace

void Frm_Opt::addPowerOn(const Page& page)
{
    page.left.choice(30164, "Power-onInterface", m_option.StartDspSet, {39027, 39028, 39049});
    addPowerOnText(page.whole, m_option);

    Section& below = page.whole.row().evenly();
    Section& password = below.group(105012);
    password.choice(30165, "Power-onPassword", m_option.Password, offOn());
    password.text(30102, "Power-onPasswordChar", terminatedText(m_option.Password_Char), TextRule::digits(8))
        .secret();
    addStartUpChannels(below.group(105013));
}

void Frm_Opt::addStartUpChannels(Section& section)
{
    section.choice(39128, "Default Startup Channel", m_extra.StartChUse, offOn());

    const Choices zones = ShowCBL_Zone(data());
    const auto isOn = [this] { return m_extra.StartChUse != 0; };
    const auto addSide = [&](TextId zoneLabel, const QString& side, std::uint8_t& zone,
                             std::uint8_t& channel) {
        normalise(zone, zones);
        section.choice(zoneLabel, "Startup Zone " + side, zone, zones)
            .enabledWhen(isOn)
            .onChange(keepingMember(data(), zone, channel));
        const auto channels = [this, &zone] { return byPosition(ShowCBL_ZoneChannel(data(), zone)); };
        section.choice(zoneLabel + 1, "Startup Channel " + side, channel, channels).enabledWhen(isOn);
    };
    addSide(39129, "A", m_extra.StartZone1, m_extra.StartCurChan1);
    addSide(39131, "B", m_extra.StartZone2, m_extra.StartCurChan2);
}

void Frm_Opt::addDisplay(const Page& page)
{
    const Choices durations =
        byPosition(zeroAs(AlwaysOn, 6, {.times = 5, .unit = Text::Seconds}) + numbers(1, 5, {.unit = 39054}));
    Section& light = page.left.group(105014);
    light.choice(30156, "Brightness", m_option.Lightness, fromOne(5));
    light.choice(30170, "AutoBacklightDuration", m_option.AutoBKLightTime, durations).onChange([this] {
        if (m_option.AutoBKLightTime == 0)
            m_option.PowerSave = 0;
    });
    light.choice(39134, "Rx Backlight Delay", m_extra.RxDimWait, zeroAs(AlwaysOn, 30));

    Section& screen = page.left.group(105015);
    screen.choice(30179, "MenuExitTime", m_option.IdleWait, numbers(0, 11, {.times = 5, .plus = 5}));
    screen.choice(30196, "TimeDisplay", m_option.DateDisKind, offOn());
    screen.choice(39136, "Standby BK picture", m_extra.WorkBackPic, {Text::Off, 3991008});
    screen.choice(39149, "ScreenMode", m_extra.DisplayMode, {3991015, 3991016});
    screen.choice(39170, "display channel number", m_extra.ChanNumDisKind, {3991028, 3991029});

    Section& calls = page.right.group(105008);
    calls.choice(39107, "LastCaller", m_option.LastCallDis, {Text::Off, 39055, 39056, 39058});
    calls.choice(39133, "CH Switching keeps Last Caller", m_extra.LastHeardChanSet, offOn());
    calls.choice(39111, "CallDisplayMode", m_option.CallModeDisKind, {39059, 39060});
    calls.choice(39116, "Current Contact Display", m_option.MenuDisWorkContact, offOn());

    const Choices palette = textRun(FirstColour, ColourCount);
    Section& colours = page.right.group(105016);
    colours.choice(39112, "CallSignDisplayColor", m_option.CallSignRedDis,
                   byPosition(textRun(FirstColour, 6) + listOf({39061, 39062})));
    colours.choice(39135, "StandbyTextColor", m_extra.WorkCharDisColour, textRun(3991000, ColourCount));
    colours.choice(39153, "Zone Name Colour A", m_extra.ZoneNameColourA, palette);
    colours.choice(39154, "Zone Name Colour B", m_extra.ZoneNameColourB, palette);
    colours.choice(39155, "Channel Name Color A", m_extra.ChanNameColourA, palette);
    colours.choice(39156, "Channel Name Color B", m_extra.ChanNameColourB, palette);
}

} // namespace radio

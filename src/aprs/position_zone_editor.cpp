/*
 * Edits one position-triggered zone, with its centre shown on two tabs: as degrees and minutes,
 * and as decimal degrees. Both tabs describe the same fields of m_bar, a copy of the record.
 * Whichever tab was edited last is the source: its texts are corrected, written to m_bar and
 * carried to the other tab. This happens when a box changes, when the tab changes and before
 * storing. The radius is kept in metres and converted only for display.
 */
#include "aprs/position_zone_editor.h"

#include "aprs/aprs_texts.h"
#include "model/distance_units.h"
#include "platform/numbers.h"

#include <algorithm>

namespace radio {
namespace {

constexpr TextId Title = T(22030, "GPS Roaming");
constexpr TextId LatitudeLabel = T(22002, "Latitude Degrees");
constexpr TextId LongitudeLabel = T(22006, "Longitude Degrees");
constexpr TextId NorthSouthLabel = T(22005, "North/South");
constexpr TextId EastWestLabel = T(22009, "East/West");
constexpr TextId RadiusLabel = T(22010, "Radius");
constexpr TextId North = T(22040, "North"); // south follows
constexpr TextId East = T(22042, "East"); // west follows

// Has to match the order in which addPosition() adds the tabs.
constexpr int MinutesTab = 0;

// In metres. A radius below the smallest becomes DefaultRadius; a data file keeps no more than 16 bits.
constexpr int MinRadius = 9;
constexpr int DefaultRadius = 10;
constexpr int MaxRadius = 65535;

/// Every zone that has a name, and "Off".
Choices zoneChoices(const DataSet& data)
{
    Choices choices;
    for (int zone = 0; zone < data.Zones.size(); ++zone) {
        // Zones without a name are left out, but the value is still the index in Zones, so gaps in
        // the list do no harm to the numbering.
        if (const auto& name = data.Zones[zone].ZoneName; !name.isEmpty())
            choices.push_back({name.text(), zone});
    }
    choices.push_back({"Off", NoZone});
    return choices;
}

} // namespace

Frm_X_ZONE_BARS::Frm_X_ZONE_BARS(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_ZONE_BARS", Title, ListKind::PositionZones, workspace, parent)
{
    setHelpPage("Frm_X_ZONE_BARS");
    body().choice(T(22000, "On/Off"), "On/Off", m_bar.OnOff, offOn()).named("OnOff");
    body().choice(T(22001, "Zone"), "Zone", m_bar.Zone, zoneChoices(data())).blankWhenUnlisted();
    // When this runs, the new tab is already current, so the source is the one just left. That is
    // why the comparison is the reverse of the one in storeRecord().
    m_tabs = &body().tabs().onChange([this] { takeTab(m_tabs->current() != MinutesTab); });
    addPosition(*m_tabs);
    addRadius();
}

void Frm_X_ZONE_BARS::addPosition(Tabs& tabs)
{
    // The tips of both tabs lie below the name of the first.
    const QString key = "ddd.mm.mm";
    // Only the tab in front is checked before storing: the other one may lag behind.
    const auto box = [](Section& page, TextId label, const char* name, QString& text, int length,
                        Action take) {
        page.text(label, name, text, TextRule::anyText(length))
            .onLeave(std::identity())
            .onChange(std::move(take))
            .untouched(Untouched::Kept);
    };

    Section& minutes = tabs.add(key, key);
    // Picking degrees writes to m_bar directly but does not run takeMinutes(). The decimal text
    // catches up when a minutes box changes, the tab changes or the record is stored.
    minutes.choice(LatitudeLabel, "LatiDegree", m_bar.LatiDegree, numbers(0, MaxLatitude));
    box(minutes, T(22003, "Latitude Minutes"), "LatiMinlnt", m_latitude.minutes, 5,
        [this] { takeMinutes(); });
    minutes.choice(NorthSouthLabel, "LatiKind", m_bar.LatiKind, textRun(North, 2));
    minutes.choice(LongitudeLabel, "LongtiDegree", m_bar.LongtiDegree, numbers(0, MaxLongitude));
    box(minutes, T(22007, "Longitude Minutes"), "LongtiMinlnt", m_longitude.minutes, 5,
        [this] { takeMinutes(); });
    minutes.choice(EastWestLabel, "LongtiKind", m_bar.LongtiKind, textRun(East, 2));

    Section& decimals = tabs.add("ddd.ddddd", key).named("ddd.ddddd");
    box(decimals, LatitudeLabel, "LatiMinMark", m_latitude.decimal, 9, [this] { takeDecimals(); });
    decimals.choice(NorthSouthLabel, "LatiKind", m_bar.LatiKind, textRun(North, 2));
    box(decimals, LongitudeLabel, "LongtiMinMark", m_longitude.decimal, 9, [this] { takeDecimals(); });
    decimals.choice(EastWestLabel, "LongtiKind", m_bar.LongtiKind, textRun(East, 2));
}

void Frm_X_ZONE_BARS::addRadius()
{
    const QString radius = GetLangText(RadiusLabel);
    // Chinese labels put their unit in full-width brackets, as the other labels of the window do.
    const bool isChinese =
        std::ranges::any_of(radius, [](QChar c) { return c.script() == QChar::Script_Han; });
    const QString label = QString(isChinese ? "%1（%2）" : "%1 (%2)")
                              .arg(radius, GetLangText(inFeet() ? Text::Feet : Text::Metres));
    body()
        .text(label, "Radius", m_radius, TextRule::digits(6))
        .untouched(Untouched::Kept)
        .onLeave([this](const QString& text) {
            // Compared in metres whatever unit is shown. With feet, "27" is 8 metres and becomes
            // "33", the text of 10 metres, while "28" rounds to 9 metres and stays.
            if (metresOf(text) > MaxRadius)
                return radiusText(MaxRadius);
            return metresOf(text) < MinRadius ? radiusText(DefaultRadius) : text;
        });
}

void Frm_X_ZONE_BARS::takeMinutes()
{
    for (Axis* axis : {&m_latitude, &m_longitude}) {
        // The record is set first and both texts are read back from it, so they show what was
        // kept. At 12 degrees, "7.5" becomes "07.50" and "12.12500"; at the limit of the axis the
        // minutes drop to 0.
        axis->fields.set(withMinutes(axis->fields.degrees, axis->minutes, axis->limit));
        axis->minutes = minutesText(axis->fields.get());
        axis->decimal = degreesText(axis->fields.get());
    }
}

void Frm_X_ZONE_BARS::takeDecimals()
{
    for (Axis* axis : {&m_latitude, &m_longitude}) {
        // Has to come before the conversion, which would let a latitude of up to 180 through. The
        // decimal text is not read back from the record: "12.3456" stays "12.34560", although the
        // record holds 20.74 minutes.
        axis->decimal = correctedDegrees(axis->decimal, axis->limit);
        axis->fields.set(ConvertFixPosition(axis->decimal));
        axis->minutes = minutesText(axis->fields.get());
    }
}

void Frm_X_ZONE_BARS::takeTab(bool isMinutesTab)
{
    if (isMinutesTab)
        takeMinutes();
    else
        takeDecimals();
}

double Frm_X_ZONE_BARS::metresOf(const QString& radius) const
{
    return wholeLength(radius, inFeet() ? MetresPerFoot : 1);
}

QString Frm_X_ZONE_BARS::radiusText(std::int32_t metres) const
{
    return convertedLength(QString::number(metres), inFeet() ? FeetPerMetre : 1);
}

void Frm_X_ZONE_BARS::loadRecord()
{
    // Comes first, because the fields of both axes are references into m_bar. Assigning to it
    // keeps them valid and gives them the new values.
    m_bar = data().ZoneBars[row()];
    for (Axis* axis : {&m_latitude, &m_longitude}) {
        axis->minutes = minutesText(axis->fields.get());
        axis->decimal = degreesText(axis->fields.get());
    }
    m_radius = radiusText(m_bar.Radius);
}

bool Frm_X_ZONE_BARS::storeRecord()
{
    // Here the tab in front is the source. It is taken over before m_bar is copied to the data
    // set, or its latest texts could be missing.
    takeTab(m_tabs->current() == MinutesTab);
    // If the rounding yields no value, the radius stays as it was loaded.
    m_bar.Radius = roundTo<std::int32_t>(metresOf(m_radius)).value_or(m_bar.Radius);
    data().ZoneBars.edit(row()) = m_bar;
    return true;
}

} // namespace radio

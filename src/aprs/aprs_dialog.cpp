/*
 * Builds the tabbed APRS settings dialog and writes its result back to the data set. The
 * constructor copies the stored record into m_aprs, and the add methods bind most fields straight
 * to members of that copy. Coordinates, talk groups, altitude and signal path are edited as
 * separate texts, because their typed form differs from the stored one. store() is the only way
 * back: it converts those texts, replaces the whole record in the data set and then announces the
 * change. Up to that point the data set keeps its old values.
 */
#include "aprs/aprs_dialog.h"

#include "aprs/aprs_texts.h"
#include "forms/edit_grid.h"
#include "model/choice_texts.h"
#include "model/distance_units.h"
#include "model/formatters.h"
#include "model/frequencies.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio {
namespace {

constexpr TextId Title = T(29900, "APRS Settings");
constexpr TextId AnalogTitle = T(29901, "Analog APRS");
constexpr TextId DigitalTitle = T(29902, "Digital APRS");
constexpr TextId BeaconTitle = T(107000, "Beacon and Position");
constexpr TextId ReceiveTitle = T(107001, "Reception");
constexpr TextId SwitchedOff = T(29980, "Off");
constexpr TextId SwitchedOn = T(29985, "On");
constexpr TextId ChannelTitle = T(29926, "Report Channel");
constexpr TextId SlotTitle = T(29927, "Time Slot");
constexpr TextId TalkGroupTitle = T(29916, "APRS Talk Group");
constexpr TextId CallTypeTitle = T(10510, "Call Type");
constexpr TextId NoSsidText = T(2999718, "Off");
constexpr TextId InMilliseconds = T(109600, "%1 (ms)");

constexpr int CallSignLength = 6;
// The signal path is one text in the dialog but two members in the record. This is where the first
// ends and the second begins.
constexpr int PathHeadLength = decltype(APRSData::GateAdd)::capacity;
// The radio keeps 35 characters of GateAddEx, so the 36th would be lost at every write.
constexpr int PathTailLength = 35;
constexpr int PathLength = PathHeadLength + PathTailLength;
constexpr int MaxSsid = 15;
// One above MaxSsid, so it cannot collide with a real SSID. Only the receive filter offers it; the
// station's own SSID lists stop at 15.
constexpr int NoSsid = 16;
constexpr int MaxAltitudeFeet = 65535;
// The same limit as MaxAltitudeFeet, rounded down: 65535 * 0.3048 = 19975.07. The highest metres
// therefore still convert back to no more than 65535 feet.
constexpr int MaxAltitudeMetres = 19975;

TextRule freeText(int length)
{
    return TextRule::ascii(length).withClipboardKeys();
}

TextRule wholeNumber(int length)
{
    return TextRule::digits(length).withClipboardKeys();
}

TextRule decimalNumber(int length)
{
    return TextRule::decimal(length).withClipboardKeys();
}

TextRule callSign()
{
    // There is no hyphen in the set, because the SSID is picked from its own list. The receive
    // filter does not use this rule but freeText() of the same length.
    return {
        .maxLength = CallSignLength, .allowed = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", .enterMovesOn = true};
}

/// "0", "-1" ... "-15"
Choices ssids()
{
    // Only the text is negative. The entry "-5" has the value 5, which is what the record holds.
    return choicesOf(0, MaxSsid, [](int ssid) { return QString::number(-ssid); });
}

/// The current channel with 0, then those that transmit digitally, VFOs included, with their numbers.
Choices reportChannels(const DataSet& data)
{
    Choices choices{{GetLangText(Text::CurrentChannel), 0}};
    data.ChannelDadas.forEachUsed([&](int row, const CHData& channel) {
        // Type is tested as a bit mask. Value 0 is taken by the current channel, so the values are
        // one above the row: the channel in row 4 gets 5.
        if (channel.Type & DigitalChannel)
            choices.push_back({channel.Name.text(), row + 1});
    });
    return choices;
}

// Runs when a talk group box is left. A text that is no number becomes empty rather than "0", and
// store() relies on that difference to notice that the first talk group is missing.
QString correctedTalkGroup(const QString& text)
{
    const std::optional<std::int32_t> id = toWhole<std::int32_t>(text);
    if (!id)
        return {};
    return QString::number(heldToCallIds(*id));
}

/// Leaves the spare width of the table to its fields.
void addRowLabel(Section& table, const Caption& label)
{
    table.note(label).widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

// Brings an entry without a call sign into one fixed state: not received, no SSID. The other two
// columns cannot be edited while the call sign is empty, so values left in them could not be
// cleared by hand.
void resetWhenUnused(AprsFilterData& entry)
{
    if (entry.CallSign.isEmpty()) {
        entry.ReceiveAllow = 0;
        entry.SSID = NoSsid;
    }
}

} // namespace

// Fields and their lambdas hold references into m_aprs. It is a member and not a local copy, so
// these references stay valid after the add methods have returned.
Frm_APRS::Frm_APRS(Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_APRS", Title, parent), m_workspace(workspace), m_aprs(workspace.data().APRSData)
{
    setHelpPage("FrmAPRS");
    Tabs& tabs = body().tabs();

    Section& beacon = tabs.add(BeaconTitle).row();
    addBeacon(beacon.group(T(107002, "Beacon")));
    addFixedPositions(beacon.group(T(107003, "Fixed Positions")));

    Section& analog = tabs.add(AnalogTitle).row();
    addTransmitter(analog.group(T(107004, "Transmitter")));
    addStation(analog.group(T(107005, "Station")));

    addReports(tabs.add(DigitalTitle));

    Section& receive = tabs.add(ReceiveTitle).row();
    addFilter(receive.group(T(107006, "Receive Filter")));
    addPacketTypes(receive.group(T(107007, "Packet Types")));
}

void Frm_APRS::addBeacon(Section& section)
{
    section.choice(T(29935, "Manual TX Interval"), "ManualTxIntervals", m_aprs.AprsTxSpace, numbers(0, 255));
    // The value is the step and the text is the step times 30: value 2 reads 60. "Off" fills value
    // 0, which is why the numbers start at 1.
    section.choice(T(29936, "Automatic TX Interval"), "APRSAutoTxIntervals", m_aprs.AprsFixTime,
                   listOf({SwitchedOff}) + numbers(1, 255, {.times = 30}));
    section.choice(T(29953, "Roaming Support"), "SupportforRoaming", m_aprs.AprsRoamSet,
                   {SwitchedOff, SwitchedOn});
    section
        .choice(T(299976, "Interval"), "FixedLocationBeacon", m_aprs.FixPoinsion2,
                byPosition(numbers(3, 15, {.unit = "S"}) + listOf({T(2999721, "Other")})))
        .named("FixPoinsion2");
}

void Frm_APRS::addFixedPositions(Section& section)
{
    // Value 0 is "Off" and 1 to 8 name a position, so the selector is one above the tab index.
    ChoiceField& selector =
        section.choice(T(29938, "Fixed Location Beacon"), "FixedLocationBeacon", m_aprs.FixPoinsion,
                       listOf({Text::Off}) + numbers(1, PositionCount));
    // With the selector at "Off" the coordinates are disabled but not cleared; store() still
    // writes all of them.
    Tabs& tabs = section.tabs().named("Positions").enabledWhen([this] { return m_aprs.FixPoinsion > 0; });
    for (int position = 0; position < PositionCount; ++position) {
        const QString name = "Fix" + QString::number(position + 1);
        addPosition(tabs.add(name, "ddd.ddddd").named(name), position);
    }
    const auto showSelected = [this, &tabs] {
        // "Off" and a stored number above PositionCount leave the current tab as it is. Without
        // the upper bound, a value of 9 would ask for tab 8, while the last one is 7.
        if (m_aprs.FixPoinsion > 0 && m_aprs.FixPoinsion <= PositionCount)
            tabs.setCurrent(m_aprs.FixPoinsion - 1);
    };
    selector.onChange(showSelected);
    // Called once by hand, so that the dialog opens on the stored position and not only follows
    // later changes.
    showSelected();
    addAltitude(section);
}

void Frm_APRS::addPosition(Section& page, int position)
{
    // The texts are derived from the record once, here. After that the boxes change only the
    // texts, and degrees and minutes in m_aprs stay as they were until store().
    m_latitudes[position] = degreesText(latitude(position).get());
    m_longitudes[position] = degreesText(longitude(position).get());
    const bool isFirst = position == 0;
    // The lengths of the two boxes swap from the second position on, as the members behind them
    // do. Nine characters still hold the longest longitude, "180.00000".
    page.text(T(29914, "Latitude (degrees)"), "Latitude", m_latitudes[position],
              decimalNumber(isFirst ? 9 : 10))
        .onLeave([](const QString& text) { return correctedDegrees(text, MaxLatitude); });
    // Unlike the degrees, the hemisphere is bound directly to m_aprs. The CoordinateFields
    // returned here is a temporary, but its members are references into m_aprs and outlive it.
    page.choice(T(29947, "North/South"), "NorthAndSouth", latitude(position).hemisphere,
                {T(29988, "North"), T(29989, "South")});
    page.text(T(29915, "Longitude (degrees)"), "Longitude", m_longitudes[position],
              decimalNumber(isFirst ? 10 : 9))
        .onLeave([](const QString& text) { return correctedDegrees(text, MaxLongitude); });
    page.choice(T(29948, "East/West"), "EastAndWest", longitude(position).hemisphere,
                {T(29990, "East"), T(29991, "West")});
}

// From the second position on, files and the radio hold the latitude in the members named "Longti", and the
// longitude in those named "Lati".
CoordinateFields Frm_APRS::latitude(int position)
{
    APRSData& a = m_aprs;
    if (position == 0)
        return {a.LatiDegree, a.LatiMinInt, a.LatiMinMark, a.LatiKind};
    // The first position has members of its own and the others lie in the Ex arrays: position 3 is
    // element 2.
    const int i = position - 1;
    return {a.ExLongtiDegree[i], a.ExLongtiMinInt[i], a.ExLongtiMinMark[i], a.ExLongtiKind[i]};
}

// The counterpart of latitude(), with the same swap from the second position on. Both must change
// together, and other code here should reach the coordinates through them and not through the Ex
// members, or the axes get mixed up.
CoordinateFields Frm_APRS::longitude(int position)
{
    APRSData& a = m_aprs;
    if (position == 0)
        return {a.LongtiDegree, a.LongtiMinInt, a.LongtiMinMark, a.LongtiKind};
    const int i = position - 1;
    return {a.ExLatiDegree[i], a.ExLatiMinInt[i], a.ExLatiMinMark[i], a.ExLatiKind[i]};
}

void Frm_APRS::addAltitude(Section& section)
{
    std::uint8_t& inMetres = m_aprs.AprsAltUnit;
    inMetres = altitudeInMetres(inMetres);
    // The record holds feet whatever unit is chosen. A stored 1000 reads "305" in metres, and
    // store() multiplies by FeetPerMetre on the way back.
    m_altitude = convertedLength(QString::number(m_aprs.AprsAltitude), inMetres ? MetresPerFoot : 1);

    constexpr TextId Altitude = T(299975, "Altitude");
    Section& line = section.line(Altitude);
    line.text(Altitude, "Aprs Alt Data", m_altitude, wholeNumber(5))
        .onLeave([&inMetres](const QString& text) {
            // The limit is looked up on each leave, because the unit may have changed since the
            // dialog was built.
            const double highest = inMetres ? MaxAltitudeMetres : MaxAltitudeFeet;
            return formatFixed(std::clamp(wholeLength(text), 0.0, highest), 0);
        });
    line.choice(T(107008, "Altitude Unit"), "FixedLocationBeacon", inMetres, {Text::Feet, Text::Metres})
        .named("AprsAltUnit")
        .onChange([this, &inMetres] {
            // inMetres already holds the new unit here, so the factor leads from the other unit to
            // this one. The text is rounded at each change: 100 feet become 30 metres, and these
            // become 98 feet.
            m_altitude = convertedLength(m_altitude, inMetres ? MetresPerFoot : FeetPerMetre);
        });
}

void Frm_APRS::addTransmitter(Section& section)
{
    // This box needs no text member of its own: the getter formats the stored frequency and the
    // setter parses what is typed. A text that is no number sets 0.
    const TextValue frequency{
        [this] { return FreToStr(m_aprs.AprsTxFreq); },
        [this](const QString& text) { m_aprs.AprsTxFreq = toNumber(text).value_or(0); }};
    section.text(T(29905, "Transmit Frequency (MHz)"), "TransmissionFreq.[MHz]", frequency, decimalNumber(9))
        .onLeave([this](const QString& text) { return correctedFrequency(text); });
    // The label also titles a CSV column, which holds the steps and not the milliseconds.
    section.choice(GetLangText(InMilliseconds).arg(GetLangText(T(29931, "Transmit Delay"))),
                   "TransmitDelay[ms]", m_aprs.AprsTxDelay, numbers(0, 255, {.times = 20}));
    section.choice(T(29932, "Send Sub-Tone"), "SendSubTone", m_aprs.AprsTxCdt,
                   {SwitchedOff, T(29983, "CTCSS"), T(29984, "DCS")});
    // The list ends before CustomCtcss, so a custom tone cannot be picked here. In the same way
    // the DCS list ends before InvertedDcs.
    section.choice(T(29933, "CTCSS"), "CTCSS", m_aprs.AprsCtc,
                   choicesOf(0, CustomCtcss - 1, [](int tone) { return CTCSS_Table[tone].toString(); }));
    // Codes are shown in octal with three digits: value 19 reads "D023".
    section.choice(T(29934, "DCS"), "DCS", m_aprs.AprsDcs,
                   choicesOf(0, InvertedDcs - 1, [](int code) { return u'D' + LongToOctStr(code, 3); }));
    section.choice(T(29945, "Transmit Power"), "TransmitPower", m_aprs.AprsTxPower, numbered(powerTexts()));
    section.choice(T(29946, "Prewave Time"), "PrewaveTime", m_aprs.AprsPrewave,
                   numbers(0, 255, {.times = 10}));
    section.choice(T(299977, "APRS Verify"), "Aprsverify", m_aprs.AprsVerify,
                   {T(299978, "Off"), T(299979, "On")});
    section.choice(T(2999738, "Analog APRS TX"), "Ana APRS TX", m_aprs.AnaAprsTx,
                   {T(2999736, "Type 1"), T(2999737, "Type 2")});
    section.choice(T(29937, "APRS TX Tone"), "APRSTxTone", m_aprs.AprsBeep, {SwitchedOff, SwitchedOn});
}

QString Frm_APRS::correctedFrequency(const QString& text)
{
    const auto checked = FormatBandFre(text, m_aprs.AprsTxFreq, Direction::Receive, m_workspace.band());
    return warnIfOutOfRange(checked, messenger());
}

void Frm_APRS::addStation(Section& section)
{
    // Joined here and cut apart again in store(). The box sees one text of up to PathLength
    // characters.
    m_path = m_aprs.GateAdd.text() + m_aprs.GateAddEx.text();
    section.text(T(29907, "Your Call Sign"), "YourCallSign", m_aprs.SourceAdd, callSign());
    section.choice(T(29944, "Your SSID"), "YourSSID", m_aprs.SourceId, ssids());
    section.text(T(29906, "Destination Call Sign"), "DestinationCallSign", m_aprs.DestAdd, callSign());
    section.choice(T(29943, "Destination SSID"), "DestinationSSID", m_aprs.DestId, ssids());
    section.text(T(29909, "Symbol Table"), "APRSSymbolTable", m_aprs.GpsTable, freeText(1));
    section.text(T(29910, "Map Icon"), "APRSMapIcon", m_aprs.GpsIcon, freeText(1));
    section.text(T(29908, "Signal Path"), "APRSSignalPath", m_path, freeText(PathLength));
    section.text(T(29911, "Comment Text"), "EnterYourSendingText", m_aprs.AprsTxText,
                 freeText(m_aprs.AprsTxText.capacity));
}

void Frm_APRS::addReports(Section& section)
{
    const auto titles = {ChannelTitle, SlotTitle, TalkGroupTitle, CallTypeTitle};
    Section& table = section.table(static_cast<int>(titles.size()) + 1);
    addRowLabel(table, T(29925, "No."));
    for (const TextId title : titles)
        table.note(title);
    const Choices channels = reportChannels(m_workspace.data());
    // The first row stands outside the loop because store() needs its talk group box, to point the
    // user to it when it is empty.
    m_firstTalkGroup = &addReport(table, 0, channels);
    for (int row = 1; row < ReportCount; ++row)
        addReport(table, row, channels);
    section.note({});
    Section& below = section.row();
    below.choice(T(29954, "Repeater Activation"), "repeateractivation", m_aprs.AprsBsEnWait,
                 listOf({SwitchedOff}) + numbers(1, 10, {.times = 100}));
    // An empty note that takes up the spare width, so that the choice beside it is not stretched.
    below.note({}).widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

/// Returns the box of the talk group.
TextField& Frm_APRS::addReport(Section& table, int row, const Choices& channels)
{
    const QString number = QString::number(row + 1);
    // The column titles stand only once above the table, so each field gets its own label with the
    // row number, such as "Time Slot 3".
    const auto label = [&number](TextId title) { return GetLangText(title) + u' ' + number; };
    m_talkGroups[row] = QString::number(m_aprs.DigiUpChanId[row]);

    addRowLabel(table, number);
    // All rows pass the same key, so named() tells their fields apart: "ReportChannel1",
    // "ReportChannel2" and so on.
    table.choice(label(ChannelTitle), "ReportChannels1-8", m_aprs.DigiUpChan[row], channels)
        .named("ReportChannel" + number);
    table
        .choice(label(SlotTitle), "ChannelSlot", m_aprs.DigiAprsSlot[row],
                {T(29997, "Channel Slot"), T(29998, "Slot 1"), T(29999, "Slot 2")})
        .named("ChannelSlot" + number);
    TextField& talkGroup =
        table.text(label(TalkGroupTitle), "APRSTalkGroup", m_talkGroups[row], wholeNumber(8));
    table
        .choice(label(CallTypeTitle), "CallType", m_aprs.DigiUpChanAttr[row],
                {T(29994, "Private Call"), T(29995, "Group Call")})
        .named("CallType" + number);
    return talkGroup.onLeave(correctedTalkGroup).named("APRSTalkGroup" + number);
}

void Frm_APRS::addFilter(Section& section)
{
    auto& filter = m_aprs.RecvFilter;
    // Cleans up the entries as they were loaded, before the grid shows them. This changes the copy
    // only; the data set follows in store().
    std::ranges::for_each(filter, resetWhenUnused);
    const auto hasCallSign = [&filter](int row) { return !filter[row].CallSign.isEmpty(); };
    // The choice knows just 0 and 1, so the getter turns every other stored value into 1 and a 5
    // reads "On". The setter is that of the plain member, and reading does not alter what is
    // stored.
    const auto allowed = [&filter](int row) {
        return IntValue([&filter, row] { return filter[row].ReceiveAllow != 0; },
                        IntValue(filter[row].ReceiveAllow).set);
    };

    EditGrid& grid =
        section.grid(T(2999714, "No."), "RecvFilter", std::ssize(filter)).opensOnClick().visibleRows(8);
    grid.choice(T(2999715, "Receive Allowed"), allowed, listOf({"Off", "On"}))
        .editableWhen(hasCallSign)
        .helpKey("Receive Allow")
        .onEnter(Enter::RightOrDown);
    grid.text(
            T(2999716, "Call Sign"), [&filter](int row) -> TextValue { return filter[row].CallSign; },
            freeText(CallSignLength))
        .onChange([&filter](int row) { resetWhenUnused(filter[row]); })
        .helpKey("CallSign")
        .onEnter(Enter::RightOrDown);
    grid.choice(
            T(2999717, "SSID"), [&filter](int row) -> IntValue { return filter[row].SSID; },
            ssids() + Choices{{GetLangText(NoSsidText), NoSsid}})
        .blankWhenUnlisted()
        .editableWhen(hasCallSign)
        .helpKey("SSID");
}

// The flags are bound directly to m_aprs, so store() has nothing to convert for them.
void Frm_APRS::addPacketTypes(Section& section)
{
    section.check(T(2999722, "Position"), "Position", m_aprs.RecvTypePosition);
    section.check(T(2999723, "Mic-E"), "MIC-E", m_aprs.RecvTypeMicE);
    section.check(T(2999724, "Object"), "OBJECT", m_aprs.RecvTypeObject);
    section.check(T(2999725, "Item"), "ITEM", m_aprs.RecvTypeItem);
    section.check(T(2999726, "Message"), "MESSAGE", m_aprs.RecvTypeMessage);
    section.check(T(2999727, "Weather Report"), "WX REPORT", m_aprs.RecvTypeWx);
    section.check(T(2999728, "NMEA Report"), "NMEA REPORT", m_aprs.RecvTypeNmea);
    section.check(T(2999729, "Status Report"), "STATUS REPORT", m_aprs.RecvTypeStatus);
    section.check(T(2999730, "Other"), "OTHER", m_aprs.RecvTypeOther);
}

bool Frm_APRS::store()
{
    // Checked before anything is converted, so a refusal leaves both the copy and the data set
    // unchanged. Only the first talk group is required; an empty one in a later row is stored as
    // 0.
    if (m_talkGroups.front().isEmpty())
        return refuse(Message::NothingSelectedOrEntered, m_firstTalkGroup);

    for (int position = 0; position < PositionCount; ++position) {
        // set() leaves the hemisphere alone. An untouched text gives back the stored values: five
        // decimals are off by at most 0.000005 degrees, or 0.0003 minutes, far below the hundredth
        // that is kept.
        latitude(position).set(ConvertFixPosition(m_latitudes[position]));
        longitude(position).set(ConvertFixPosition(m_longitudes[position]));
    }
    m_aprs.AprsAltitude =
        static_cast<std::int32_t>(wholeLength(m_altitude, m_aprs.AprsAltUnit ? FeetPerMetre : 1));
    m_aprs.GateAdd = m_path;
    // The tail starts where the capacity of GateAdd ends. For a shorter path mid() returns an
    // empty text, so no old tail remains behind the new head.
    m_aprs.GateAddEx = m_path.mid(PathHeadLength);
    for (int row = 0; row < ReportCount; ++row)
        m_aprs.DigiUpChanId[row] = StrToLongDef(m_talkGroups[row], 0);

    DataSet& data = m_workspace.data();
    data.APRSData = m_aprs;
    // The number of the chosen position is held in a second record too, and both have to be
    // written together to agree.
    data.OptionExData.FixPosSel = static_cast<std::uint8_t>(m_aprs.FixPoinsion);
    // Comes last, so that whoever is told of the change finds both records complete.
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio

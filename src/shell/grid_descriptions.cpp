/*
 * Describes, for each kind of list, the columns of its grid and how a cell gets its text. A
 * builder binds columnsOf to one table of the data set and then lists titles, widths and value
 * sources. The resulting cell functions receive the data set and a row at each call, so a
 * description holds no data and shows the values of the moment. describeGrid picks the builder for
 * a kind.
 */
#include "shell/grid_descriptions.h"

#include "model/choice_texts.h"
#include "model/distance_units.h"
#include "model/enhanced_code.h"
#include "model/formatters.h"
#include "model/frequencies.h"
#include "model/lookups.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio {
namespace {

constexpr int FrequencyWidth = 12;
constexpr int NameWidth = 17;
constexpr int NumberWidth = 10;

// The overloads of cellText turn whatever a column's value yields into text, chosen by its type. A
// column of another type needs a further overload or a function that returns one of these.
QString cellText(const QString& text)
{
    return text;
}

// Narrower integer fields convert to this type, so that a count stored in one byte is shown as a
// number and not as a character.
QString cellText(std::int64_t number)
{
    return QString::number(number);
}

template <int N>
QString cellText(const FixedText<N>& text)
{
    return text.text();
}

// Used leaves the cells of unused records empty; All shows every record, for tables whose rows
// matter even when nothing is set.
enum class Rows { Used, All };

/// Makes the columns of one table. A column's `value` is a field, a function of the record, or a function of
/// the data set and the record.
template <Rows Shown = Rows::Used>
auto columnsOf(auto table)
{
    // `table` is a pointer to a member of DataSet, not the table itself. It is captured by value,
    // as the returned function outlives this call.
    return [table](TextId title, int width, auto value, std::optional<ContactField> shownWith = {}) {
        const auto cell = [table, value](const DataSet& data, int row) {
            // The row is not checked here, so the caller must pass one that the table has.
            const auto& record = (data.*table)[row];
            // Decided at compile time, so a table shown with Rows::All needs no isUsed for its
            // records.
            if constexpr (Shown == Rows::Used) {
                if (!isUsed(record))
                    return QString();
            }
            // A field pointer and a function of the record can both be invoked with the record
            // alone, and std::invoke treats them alike. Anything else must take the data set
            // first, which is how a column looks up names in other tables.
            if constexpr (std::invocable<decltype(value), decltype(record)>)
                return cellText(std::invoke(value, record));
            else
                return cellText(value(data, record));
        };
        return ListColumn{title, width, cell, shownWith};
    };
}

/// A field whose values 0 to `count` - 1 are named by consecutive texts.
template <typename Record, typename Value>
auto oneOf(Value Record::*field, TextId first, int count)
{
    // With first text 10053 and a count of 4, as for the channel type, value 2 gives text 10055.
    return [=](const Record& record) {
        const int value = record.*field;
        // A value outside the range, as a damaged file may hold, gives an empty cell instead of an
        // unrelated text.
        return value >= 0 && value < count ? GetLangText(first + value) : QString();
    };
}

/// Secrets are shown by their editors only.
QString masked(QStringView secret)
{
    // One asterisk stands for each character, so the length can still be seen and an empty secret
    // gives an empty cell.
    return QString(secret.size(), u'*');
}

QString keyNumber(int id)
{
    // 0 means that no key is set, so it is shown as the word for off.
    return id != 0 ? QString::number(id) : GetLangText(Text::Off);
}

GridDescription channels()
{
    // Channels that are not in use keep their row but show empty cells, as columnsOf tests each
    // record by default.
    const auto column = columnsOf(&DataSet::ChannelDadas);
    return {
        "ListChannel",
        T(10000, "No."),
        {
            column(T(10001, "RX Frequency"), FrequencyWidth,
                   [](const CHData& c) { return FreToStr(c.RX_Fre); }),
            column(T(10002, "TX Frequency"), FrequencyWidth, GetTxFreStr),
            column(T(10003, "Channel Type"), 15, oneOf(&CHData::Type, T(10053, "Analog"), 4)),
            column(T(10004, "Power"), 8, oneOf(&CHData::Power, T(10057, "Low"), 4)),
            column(T(10005, "Bandwidth"), 9, oneOf(&CHData::WN, T(10061, "12.5 kHz"), 2)),
            column(T(10006, "RX Tone"), 8,
                   [](const CHData& c) {
                       // The receive tone is taken from the Dec_ fields and the transmit tone from
                       // the Enc_ fields; both share the one Define_CTCSS value of the channel.
                       return GetToneStr(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS);
                   }),
            column(T(10007, "TX Tone"), 8,
                   [](const CHData& c) {
                       return GetToneStr(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS);
                   }),
            column(T(10008, "Channel Name"), NameWidth, &CHData::Name),
            column(T(10009, "Contact"), NameWidth,
                   [](const DataSet& data, const CHData& c) { return GetContactName(data, c.Call_ID); }),
            column(T(10010, "Radio ID"), 13,
                   [](const DataSet& data, const CHData& c) { return GetRadioIDName(data, c.Own_ID); }),
            column(T(10011, "Signalling"), 10, GetOptSignalStr),
        },
    };
}

GridDescription radioIDs()
{
    const auto column = columnsOf(&DataSet::Person);
    return {"ListRadioID",
            T(10100, "No."),
            {column(T(10101, "Radio ID"), 14, &PCData::Code), column(T(10103, "Name"), 30, &PCData::Name)}};
}

GridDescription zones()
{
    const auto column = columnsOf(&DataSet::Zones);
    // Takes the field for one side and returns the column's function for it, so both sides follow
    // the same rules.
    const auto channelName = [](std::int16_t ZoneData::*side) {
        return [side](const DataSet& data, const ZoneData& zone) {
            // A zone without channels may still hold a channel number, which must not be shown as
            // a name. The second test keeps a number outside the channel table from being used as
            // an index.
            const bool named = zone.CHs > 0 && data.ChannelDadas.contains(zone.*side);
            return named ? data.ChannelDadas[zone.*side].Name.text() : QString();
        };
    };
    return {
        "ListZone",
        T(10200, "No."),
        {
            column(T(10203, "Zone Name"), 30, &ZoneData::ZoneName),
            column(T(10204, "Channels"), NumberWidth, &ZoneData::CHs),
            column(T(10205, "A Channel"), NameWidth, channelName(&ZoneData::CurWorkCH)),
            column(T(10206, "B Channel"), NameWidth, channelName(&ZoneData::CurWorkCH_Sub)),
        },
    };
}

GridDescription scanLists()
{
    const auto column = columnsOf(&DataSet::Scans);
    // The field holds a channel reference and not a name, so the inner function also takes the
    // data set, where the name is looked up.
    const auto priority = [](std::int16_t ScanSetData::*channel) {
        return [channel](const DataSet& data, const ScanData& list) {
            return GetPriorityChName(data, list.ScanSet.*channel);
        };
    };
    // The fields count tenths of a second: 25 is shown as 2.5. Dividing by 10.0 instead of 10
    // keeps the fraction.
    const auto seconds = [](std::uint8_t ScanSetData::*tenths) {
        return [tenths](const ScanData& list) { return formatFixed(list.ScanSet.*tenths / 10.0, 1); };
    };
    return {
        "ListScan",
        T(10300, "No."),
        {
            column(T(10301, "Scan List Name"), NameWidth, &ScanData::Name),
            column(T(10302, "Channels"), NumberWidth, &ScanData::CHs),
            column(T(10304, "Priority Channel 1"), NameWidth, priority(&ScanSetData::Scn_PriorityCH1)),
            column(T(10305, "Priority Channel 2"), NameWidth, priority(&ScanSetData::Scn_PriorityCH2)),
            column(T(10306, "Look-Back A (s)"), NumberWidth, seconds(&ScanSetData::Scn_LookBackTimeA)),
            column(T(10307, "Look-Back B (s)"), NumberWidth, seconds(&ScanSetData::Scn_LookBackTimeB)),
            column(T(10308, "Drop-Out Delay (s)"), NumberWidth, seconds(&ScanSetData::Scn_DropoutDelay)),
            column(T(10309, "Dwell Time (s)"), NumberWidth, seconds(&ScanSetData::Scn_DwellTime)),
        },
    };
}

GridDescription addressBook()
{
    const auto column = columnsOf(&DataSet::CBs);
    // The call code is worked out from the entry by callNumber, so the column takes a function
    // where the name column can take a plain field.
    const auto code = [](const CBData& entry) { return callNumber(entry).toString(); };
    return {"ListAnalogAddressBook",
            T(10400, "No."),
            {column(T(10401, "Call Code"), 18, code), column(T(10402, "Name"), NameWidth, &CBData::CBName)}};
}

QString alertText(const ContactData& contact)
{
    constexpr TextId NoAlertText = T(10553, "None");
    constexpr TextId RingText = T(10554, "Ring");
    // The text for this alert comes from a list that depends on MyFriend, so it cannot be one of
    // the two fixed texts. The list must therefore reach as far as the index OnlineAlert.
    if (contact.Ring == OnlineAlert)
        return callAlertTexts(contact.MyFriend).at(OnlineAlert);
    // Any value other than the two known alerts is shown as no alert.
    return GetLangText(contact.Ring == RingAlert ? RingText : NoAlertText);
}

// Serves both the talk groups and the contact database, whose records are both ContactData.
// `table` says which of them is read, and the help key and the optional columns are the only other
// differences.
GridDescription contacts(auto table, const QString& helpKey, bool hasOptionalColumns)
{
    using enum ContactField;
    const auto column = columnsOf(table);
    // Names the field whose setting governs the column. Where there are no optional columns the
    // result is empty, and the column is described just like those for the ID and the name.
    const auto optional = [=](ContactField field) {
        return hasOptionalColumns ? std::optional(field) : std::nullopt;
    };
    return {
        helpKey,
        Text::ContactNumber,
        {
            column(T(10501, "DMR ID"), 12, &ContactData::Code),
            column(T(10502, "Call Sign"), 12, &ContactData::CallSign, optional(CallSign)),
            column(T(10503, "Name"), NameWidth, &ContactData::Name),
            column(T(10504, "City"), 18, &ContactData::City, optional(City)),
            column(T(10505, "State"), 18, &ContactData::Prov, optional(Prov)),
            column(T(10506, "Country"), 18, &ContactData::Country, optional(Country)),
            column(T(10507, "Remarks"), 18, &ContactData::Remarks, optional(Remarks)),
            column(T(10508, "Call Type"), 13, oneOf(&ContactData::Call_Type, T(10550, "Private Call"), 3)),
            column(T(10509, "Call Alert"), NameWidth, alertText),
        },
    };
}

GridDescription roamingZones()
{
    const auto column = columnsOf(&DataSet::RomaZones);
    return {"ListRoamingChannel",
            T(10600, "No."),
            {column(T(10601, "Name"), 30, &RomaZoneData::Name),
             column(T(10602, "Roaming Channels"), 16, &RomaZoneData::RomaCH_Count)}};
}

// Shared by the two key grids, so that their titles stay the same.
constexpr TextId KeyRowTitle = T(10700, "No.");
constexpr TextId KeyNumberTitle = T(10701, "Key ID");
constexpr TextId KeyTitle = T(10702, "Key");

GridDescription aesKeys()
{
    // Each row is shown, so a key that is not set still reads as off in the number column.
    const auto column = columnsOf<Rows::All>(&DataSet::AESKeys);
    return {
        "LISTAESEncryptionCode",
        KeyRowTitle,
        {
            column(KeyNumberTitle, NumberWidth, [](const AESKeyData& key) { return keyNumber(key.id); }),
            column(KeyTitle, 68, [](const AESKeyData& key) { return masked(key.aeskey.view()); }),
        },
    };
}

GridDescription arc4Keys()
{
    // With Rows::All the common test for use is skipped, which keeps the number column filled in
    // every row. The key column makes that test itself, so that an unused row shows no asterisks.
    const auto column = columnsOf<Rows::All>(&DataSet::ARC4Keys);
    return {
        "LISTARC4EncryptionCode",
        KeyRowTitle,
        {
            column(KeyNumberTitle, NumberWidth, [](const ARC4KeyData& key) { return keyNumber(key.id); }),
            column(
                KeyTitle, 30,
                [](const ARC4KeyData& key) { return isUsed(key) ? masked(key.arc4key.view()) : QString(); }),
        },
    };
}

QString positionZoneName(const DataSet& data, const ZoneBarsData& bar)
{
    // Must come before the lookup, because NoZone is a mark and not the index of a zone.
    if (bar.Zone == NoZone)
        return "Off";
    // A reference to a zone outside the table gives an empty cell, which differs from the text for
    // no zone.
    return data.Zones.contains(bar.Zone) ? data.Zones[bar.Zone].ZoneName.text() : QString();
}

std::int64_t radiusInChosenUnit(const DataSet& data, const ZoneBarsData& bar)
{
    // The record holds metres whatever the unit, and only the shown number is converted. Unit 0
    // shows it as stored; any other value shows feet.
    return data.Head.OptionData.DisUnitSet == 0 ? bar.Radius : metresToFeet(bar.Radius);
}

GridDescription positionZones()
{
    // A zone that is switched off still shows its position, so the user can see what would take
    // effect when it is turned on.
    const auto column = columnsOf<Rows::All>(&DataSet::ZoneBars);
    return {
        "ListGPS Roaming",
        T(10800, "No."),
        {
            column(T(10801, "On/Off"), 8, oneOf(&ZoneBarsData::OnOff, Text::Off, 2)),
            column(T(10802, "Zone"), NameWidth, positionZoneName),
            column(T(10803, "Latitude °"), NumberWidth, &ZoneBarsData::LatiDegree),
            column(T(10804, "Lat. Minutes"), NumberWidth, &ZoneBarsData::LatiMinInt),
            column(T(10805, "Lat. 1/100 Min"), NumberWidth, &ZoneBarsData::LatiMinMark),
            column(T(10806, "N/S"), 8, oneOf(&ZoneBarsData::LatiKind, T(22040, "North"), 2)),
            column(T(10807, "Longitude °"), NumberWidth, &ZoneBarsData::LongtiDegree),
            column(T(10808, "Long. Minutes"), NumberWidth, &ZoneBarsData::LongtiMinInt),
            column(T(10809, "Long. 1/100 Min"), NumberWidth, &ZoneBarsData::LongtiMinMark),
            column(T(10810, "E/W"), 8, oneOf(&ZoneBarsData::LongtiKind, T(22042, "East"), 2)),
            column(T(10811, "Radius"), NumberWidth, radiusInChosenUnit),
        },
    };
}

GridDescription messages()
{
    const auto column = columnsOf(&DataSet::PreSMSs);
    // The stored text goes through SmsToGridText, because a message has to fit into one cell of
    // the grid.
    const auto text = [](const PreSMSData& message) { return SmsToGridText(message.Context.raw()); };
    return {"List Prefabricated", T(11200, "No."), {column(T(11204, "Text"), 100, text)}};
}

GridDescription fmChannels()
{
    // An unused channel stays empty instead of showing a frequency and a scan setting that mean
    // nothing.
    const auto column = columnsOf(&DataSet::FMDadas);
    return {
        "ListFM",
        T(11300, "No."),
        {
            column(T(11301, "Frequency (MHz)"), NameWidth,
                   [](const FMData& channel) { return FmFreToStr(channel.RxFre); }),
            column(T(11302, "Scan"), NumberWidth, oneOf(&FMData::Scan, T(11350, "Skip"), 2)),
        },
    };
}

QString groupListMembers(const DataSet& data, const GCallData& list)
{
    QStringList names;
    // Only as many slots are read as the list's count calls for, so leftover numbers behind them
    // do not appear as members.
    for (const int contact : firstSlots(list.ContactID, list.G_Count))
        names << GetContactName(data, contact);
    // The names stand in slot order, for example "A|B|C", with no bar at the end. An empty list
    // gives an empty cell.
    return names.join(u'|');
}

GridDescription groupLists()
{
    const auto column = columnsOf(&DataSet::GCall_List);
    return {
        "ListReceiveGroupCallList",
        T(11500, "No."),
        {
            column(T(11501, "Group List Name"), 38, &GCallData::G_Name),
            column(T(11502, "Members"), NumberWidth, &GCallData::G_Count),
            column(T(11503, "Contacts"), 80, groupListMembers),
        },
    };
}

GridDescription encryptionCodes()
{
    // Every row is shown, because no test for an unused record is made for this table.
    const auto column = columnsOf<Rows::All>(&DataSet::EMG_Codes);
    return {
        "ListEncryptionCode",
        T(11600, "No."),
        {
            column(T(11601, "Basic Code"), NumberWidth,
                   [](const EMGCodeData& codes) { return masked(LongToHexStr(codes.Code_N, 4)); }),
            column(T(11602, "Enhanced Code"), 40,
                   [](const EMGCodeData& codes) { return MakeEnhancedCodeText(codes.Code_E); }),
        },
    };
}

GridDescription autoRepeaterOffsets()
{
    // OffsetFreToStr gets every record, used or not, and so decides itself what an offset that is
    // not set looks like.
    const auto column = columnsOf<Rows::All>(&DataSet::AutoRepFreqs);
    return {"ListAutoRepeaterOffsetFrequency",
            T(11800, "No."),
            {column(T(11801, "Offset"), NameWidth, OffsetFreToStr)}};
}

GridDescription roamingChannels()
{
    // The first member of the description, the help key, is left empty for this grid, while the
    // other grids name a page.
    const auto column = columnsOf(&DataSet::Wander_CHs);
    return {
        {},
        T(11900, "No."),
        {
            column(T(11901, "RX Frequency"), FrequencyWidth,
                   [](const WanderCHData& channel) { return FreToStr(channel.RX_Freq); }),
            column(T(11902, "TX Frequency"), FrequencyWidth,
                   [](const WanderCHData& channel) { return FreToStr(channel.TX_Freq); }),
            column(T(11903, "Colour Code"), 12,
                   [](const WanderCHData& channel) { return GetColorCodeStr(channel.CC); }),
            column(T(11904, "Time Slot"), 12,
                   [](const WanderCHData& channel) { return GetSlotStr(channel.Slot); }),
            column(T(11905, "Name"), 30, &WanderCHData::WCName),
        },
    };
}

} // namespace

// Every call builds a new description, and the titles and widths in it do not depend on the data
// set.
GridDescription describeGrid(ListKind kind)
{
    switch (kind) {
    case ListKind::Channels:
        return channels();
    case ListKind::RadioIDs:
        return radioIDs();
    case ListKind::Zones:
        return zones();
    case ListKind::ScanLists:
        return scanLists();
    case ListKind::AddressBook:
        return addressBook();
    case ListKind::Contacts:
        // The talk groups and the contact database share one builder; only this one has columns
        // that the user can show or hide.
        return contacts(&DataSet::Contacts, "ListTalkGroup", true);
    case ListKind::RoamingZones:
        return roamingZones();
    case ListKind::AESKeys:
        return aesKeys();
    case ListKind::PositionZones:
        return positionZones();
    case ListKind::ARC4Keys:
        return arc4Keys();
    case ListKind::Messages:
        return messages();
    case ListKind::FMChannels:
        return fmChannels();
    case ListKind::GroupLists:
        return groupLists();
    case ListKind::EncryptionCodes:
        return encryptionCodes();
    case ListKind::ContactDatabase:
        return contacts(&DataSet::RX_Contacts, "ListDigitalContact", false);
    case ListKind::AutoRepeaterOffsets:
        return autoRepeaterOffsets();
    case ListKind::RoamingChannels:
        // This kind leaves the switch so that the function ends in a return on every path. A new
        // kind needs a case of its own, or it would be shown with the columns of the roaming
        // channels.
        break;
    }
    return roamingChannels();
}

} // namespace radio

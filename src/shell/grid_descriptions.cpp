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

QString cellText(const QString& text)
{
    return text;
}

QString cellText(std::int64_t number)
{
    return QString::number(number);
}

template <int N>
QString cellText(const FixedText<N>& text)
{
    return text.text();
}

enum class Rows { Used, All };

/// Makes the columns of one table. A column's `value` is a field, a function of the record, or a function of
/// the data set and the record.
template <Rows Shown = Rows::Used>
auto columnsOf(auto table)
{
    return [table](TextId title, int width, auto value, std::optional<ContactField> shownWith = {}) {
        const auto cell = [table, value](const DataSet& data, int row) {
            const auto& record = (data.*table)[row];
            if constexpr (Shown == Rows::Used) {
                if (!isUsed(record))
                    return QString();
            }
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
    return [=](const Record& record) {
        const int value = record.*field;
        return value >= 0 && value < count ? GetLangText(first + value) : QString();
    };
}

/// Secrets are shown by their editors only.
QString masked(QStringView secret)
{
    return QString(secret.size(), u'*');
}

QString keyNumber(int id)
{
    return id != 0 ? QString::number(id) : GetLangText(Text::Off);
}

GridDescription channels()
{
    const auto column = columnsOf(&DataSet::ChannelDadas);
    return {
        "ListChannel",
        10000,
        {
            column(10001, FrequencyWidth, [](const CHData& c) { return FreToStr(c.RX_Fre); }),
            column(10002, FrequencyWidth, GetTxFreStr),
            column(10003, 15, oneOf(&CHData::Type, 10053, 4)),
            column(10004, 8, oneOf(&CHData::Power, 10057, 4)),
            column(10005, 9, oneOf(&CHData::WN, 10061, 2)),
            column(10006, 8,
                   [](const CHData& c) {
                       return GetToneStr(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS);
                   }),
            column(10007, 8,
                   [](const CHData& c) {
                       return GetToneStr(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS);
                   }),
            column(10008, NameWidth, &CHData::Name),
            column(10009, NameWidth,
                   [](const DataSet& data, const CHData& c) { return GetContactName(data, c.Call_ID); }),
            column(10010, 13,
                   [](const DataSet& data, const CHData& c) { return GetRadioIDName(data, c.Own_ID); }),
            column(10011, 10, GetOptSignalStr),
        },
    };
}

GridDescription radioIDs()
{
    const auto column = columnsOf(&DataSet::Person);
    return {"ListRadioID", 10100, {column(10101, 14, &PCData::Code), column(10103, 30, &PCData::Name)}};
}

GridDescription zones()
{
    const auto column = columnsOf(&DataSet::Zones);
    const auto channelName = [](std::int16_t ZoneData::*side) {
        return [side](const DataSet& data, const ZoneData& zone) {
            const bool named = zone.CHs > 0 && data.ChannelDadas.contains(zone.*side);
            return named ? data.ChannelDadas[zone.*side].Name.text() : QString();
        };
    };
    return {
        "ListZone",
        10200,
        {
            column(10203, 30, &ZoneData::ZoneName),
            column(10204, NumberWidth, &ZoneData::CHs),
            column(10205, NameWidth, channelName(&ZoneData::CurWorkCH)),
            column(10206, NameWidth, channelName(&ZoneData::CurWorkCH_Sub)),
        },
    };
}

GridDescription scanLists()
{
    const auto column = columnsOf(&DataSet::Scans);
    const auto priority = [](std::int16_t ScanSetData::*channel) {
        return [channel](const DataSet& data, const ScanData& list) {
            return GetPriorityChName(data, list.ScanSet.*channel);
        };
    };
    const auto seconds = [](std::uint8_t ScanSetData::*tenths) {
        return [tenths](const ScanData& list) { return formatFixed(list.ScanSet.*tenths / 10.0, 1); };
    };
    return {
        "ListScan",
        10300,
        {
            column(10301, NameWidth, &ScanData::Name),
            column(10302, NumberWidth, &ScanData::CHs),
            column(10304, NameWidth, priority(&ScanSetData::Scn_PriorityCH1)),
            column(10305, NameWidth, priority(&ScanSetData::Scn_PriorityCH2)),
            column(10306, NumberWidth, seconds(&ScanSetData::Scn_LookBackTimeA)),
            column(10307, NumberWidth, seconds(&ScanSetData::Scn_LookBackTimeB)),
            column(10308, NumberWidth, seconds(&ScanSetData::Scn_DropoutDelay)),
            column(10309, NumberWidth, seconds(&ScanSetData::Scn_DwellTime)),
        },
    };
}

GridDescription addressBook()
{
    const auto column = columnsOf(&DataSet::CBs);
    const auto code = [](const CBData& entry) { return callNumber(entry).toString(); };
    return {
        "ListAnalogAddressBook", 10400, {column(10401, 18, code), column(10402, NameWidth, &CBData::CBName)}};
}

QString alertText(const ContactData& contact)
{
    constexpr TextId NoAlertText = 10553;
    constexpr TextId RingText = 10554;
    if (contact.Ring == OnlineAlert)
        return callAlertTexts(contact.MyFriend).at(OnlineAlert);
    return GetLangText(contact.Ring == RingAlert ? RingText : NoAlertText);
}

GridDescription contacts(auto table, const QString& helpKey, bool hasOptionalColumns)
{
    using enum ContactField;
    const auto column = columnsOf(table);
    const auto optional = [=](ContactField field) {
        return hasOptionalColumns ? std::optional(field) : std::nullopt;
    };
    return {
        helpKey,
        Text::ContactNumber,
        {
            column(10501, 12, &ContactData::Code),
            column(10502, 12, &ContactData::CallSign, optional(CallSign)),
            column(10503, NameWidth, &ContactData::Name),
            column(10504, 18, &ContactData::City, optional(City)),
            column(10505, 18, &ContactData::Prov, optional(Prov)),
            column(10506, 18, &ContactData::Country, optional(Country)),
            column(10507, 18, &ContactData::Remarks, optional(Remarks)),
            column(10508, 13, oneOf(&ContactData::Call_Type, 10550, 3)),
            column(10509, NameWidth, alertText),
        },
    };
}

GridDescription roamingZones()
{
    const auto column = columnsOf(&DataSet::RomaZones);
    return {"ListRoamingChannel",
            10600,
            {column(10601, 30, &RomaZoneData::Name), column(10602, 16, &RomaZoneData::RomaCH_Count)}};
}

constexpr TextId KeyRowTitle = 10700;
constexpr TextId KeyNumberTitle = 10701;
constexpr TextId KeyTitle = 10702;

GridDescription aesKeys()
{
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
    if (bar.Zone == NoZone)
        return GetLangText(Text::Off);
    return data.Zones.contains(bar.Zone) ? data.Zones[bar.Zone].ZoneName.text() : QString();
}

std::int64_t radiusInChosenUnit(const DataSet& data, const ZoneBarsData& bar)
{
    return data.Head.OptionData.DisUnitSet == 0 ? bar.Radius : metresToFeet(bar.Radius);
}

GridDescription positionZones()
{
    const auto column = columnsOf<Rows::All>(&DataSet::ZoneBars);
    return {
        "ListGPS Roaming",
        10800,
        {
            column(10801, 8, oneOf(&ZoneBarsData::OnOff, Text::Off, 2)),
            column(10802, NameWidth, positionZoneName),
            column(10803, NumberWidth, &ZoneBarsData::LatiDegree),
            column(10804, NumberWidth, &ZoneBarsData::LatiMinInt),
            column(10805, NumberWidth, &ZoneBarsData::LatiMinMark),
            column(10806, 8, oneOf(&ZoneBarsData::LatiKind, 22040, 2)),
            column(10807, NumberWidth, &ZoneBarsData::LongtiDegree),
            column(10808, NumberWidth, &ZoneBarsData::LongtiMinInt),
            column(10809, NumberWidth, &ZoneBarsData::LongtiMinMark),
            column(10810, 8, oneOf(&ZoneBarsData::LongtiKind, 22042, 2)),
            column(10811, NumberWidth, radiusInChosenUnit),
        },
    };
}

GridDescription messages()
{
    const auto column = columnsOf(&DataSet::PreSMSs);
    const auto text = [](const PreSMSData& message) { return SmsToGridText(message.Context.raw()); };
    return {"List Prefabricated", 11200, {column(11204, 100, text)}};
}

GridDescription fmChannels()
{
    const auto column = columnsOf(&DataSet::FMDadas);
    return {
        "ListFM",
        11300,
        {
            column(11301, NameWidth, [](const FMData& channel) { return FmFreToStr(channel.RxFre); }),
            column(11302, NumberWidth, oneOf(&FMData::Scan, 11350, 2)),
        },
    };
}

QString groupListMembers(const DataSet& data, const GCallData& list)
{
    QStringList names;
    for (const int contact : firstSlots(list.ContactID, list.G_Count))
        names << GetContactName(data, contact);
    return names.join(u'|');
}

GridDescription groupLists()
{
    const auto column = columnsOf(&DataSet::GCall_List);
    return {
        "ListReceiveGroupCallList",
        11500,
        {
            column(11501, 38, &GCallData::G_Name),
            column(11502, NumberWidth, &GCallData::G_Count),
            column(11503, 80, groupListMembers),
        },
    };
}

GridDescription encryptionCodes()
{
    const auto column = columnsOf<Rows::All>(&DataSet::EMG_Codes);
    return {
        "ListEncryptionCode",
        11600,
        {
            column(11601, NumberWidth,
                   [](const EMGCodeData& codes) { return masked(LongToHexStr(codes.Code_N, 4)); }),
            column(11602, 40, [](const EMGCodeData& codes) { return MakeEnhancedCodeText(codes.Code_E); }),
        },
    };
}

GridDescription autoRepeaterOffsets()
{
    const auto column = columnsOf<Rows::All>(&DataSet::AutoRepFreqs);
    return {"ListAutoRepeaterOffsetFrequency", 11800, {column(11801, NameWidth, OffsetFreToStr)}};
}

GridDescription roamingChannels()
{
    const auto column = columnsOf(&DataSet::Wander_CHs);
    return {
        {},
        11900,
        {
            column(11901, FrequencyWidth,
                   [](const WanderCHData& channel) { return FreToStr(channel.RX_Freq); }),
            column(11902, FrequencyWidth,
                   [](const WanderCHData& channel) { return FreToStr(channel.TX_Freq); }),
            column(11903, 12, [](const WanderCHData& channel) { return GetColorCodeStr(channel.CC); }),
            column(11904, 12, [](const WanderCHData& channel) { return GetSlotStr(channel.Slot); }),
            column(11905, 30, &WanderCHData::WCName),
        },
    };
}

} // namespace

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
        break;
    }
    return roamingChannels();
}

} // namespace radio

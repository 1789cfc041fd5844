/*
 * Turns the row numbers that records store into names and IDs for display, and tells whether a
 * name or an ID is still free. The name getters go through nameOf and the uniqueness tests through
 * noOther, so both see used records only. Nothing here changes the data. ZonesOfChannels alone
 * keeps a result: it is worked out in the constructor, and later edits of zones or channels do not
 * reach it.
 */
#include "model/lookups.h"

#include "model/formatters.h"
#include "model/frequencies.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio {
namespace {

// The fallback stands in for a missing record only; a used record with an empty name gives the
// empty text.
QString nameOf(const auto& table, std::int64_t row, auto name, const QString& fallback = {})
{
    const auto* record = table.used(row);
    return record ? (record->*name).text() : fallback;
}

// Skipping exceptRow lets a record under edit keep its own value without clashing with itself.
bool noOther(const auto& table, int exceptRow, auto matches)
{
    return table.findUsed([&](int row, const auto& record) { return row != exceptRow && matches(record); }) <
           0;
}

} // namespace

QString GetChannelName(const DataSet& data, int row, const QString& fallback)
{
    return nameOf(data.ChannelDadas, row, &CHData::Name, fallback);
}

QString GetRadioIDName(const DataSet& data, int row)
{
    return nameOf(data.Person, row, &PCData::Name);
}

QString GetZoneName(const DataSet& data, int row)
{
    return nameOf(data.Zones, row, &ZoneData::ZoneName);
}

QString GetScanName(const DataSet& data, int row)
{
    return nameOf(data.Scans, row, &ScanData::Name);
}

std::vector<int> Load_ChScanList(const DataSet& data, const ChScanListSlots& stored)
{
    std::vector<int> rows;
    for (const int row : stored) {
        // The test is on the name, so a used list without a name is dropped as well.
        if (!GetScanName(data, row).isEmpty() && std::ranges::find(rows, row) == rows.end())
            rows.push_back(row);
    }
    return rows;
}

ChScanListSlots Save_ChScanList(const std::vector<int>& rows)
{
    ChScanListSlots stored;
    // Rows beyond the eighth are lost, and free slots are filled: rows 3 and 7 become 3, 7 and six
    // times 255.
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = i < rows.size() ? static_cast<std::uint8_t>(rows[i]) : NoScanList;
    return stored;
}

QString GetContactName(const DataSet& data, int row)
{
    return nameOf(data.Contacts, row, &ContactData::Name);
}

QString GetContactTypeName(const DataSet& data, int row)
{
    const ContactData* contact = data.Contacts.used(row);
    return contact ? GetCallTypeName(contact->Call_Type) : QString();
}

std::int32_t GetContactID(const DataSet& data, int row)
{
    const ContactData* contact = data.Contacts.used(row);
    return contact ? contact->Code : -1;
}

QString GetPriorityChName(const DataSet& data, int priority, const QString& fallback)
{
    if (priority == NoPriorityChannel)
        return GetLangText(Text::NoPriorityChannel);
    if (priority == SelectedPriorityChannel)
        return GetLangText(Text::CurrentChannel);
    // Stored values from 2 up are a channel row plus 2, so 5 names row 3.
    return GetChannelName(data, priority - FirstPriorityChannel, fallback);
}

QString GetGroupListName(const DataSet& data, int number)
{
    // Number 0 becomes row -1, which has no record and so gives the text for none, as an emptied
    // list does.
    return nameOf(data.GCall_List, number - 1, &GCallData::G_Name, GetLangText(Text::None));
}

ZonesOfChannels::ZonesOfChannels(const DataSet& data) : m_zones(data.ChannelDadas.size(), -1)
{
    data.Zones.forEachUsed([&](int row, const ZoneData& zone) {
        for (const int channel : firstSlots(zone.CH_Index, zone.CHs)) {
            // used() must come first: it rejects -1 and rows outside the table before they index
            // m_zones. The second test keeps the zone found first.
            if (data.ChannelDadas.used(channel) && m_zones[channel] < 0)
                m_zones[channel] = row;
        }
    });
}

int FindGroupCallByID(const DataSet& data, std::int32_t id)
{
    return data.Contacts.findUsed([id](int, const ContactData& contact) {
        return contact.Code == id && contact.Call_Type == GroupCall;
    });
}

bool CheckChannelNameFre(const DataSet& data, int exceptRow, QStringView name, const CHData& channel)
{
    return noOther(data.ChannelDadas, exceptRow, [&](const CHData& other) {
        // Frequencies are compared as formatted text, so doubles that print alike count as equal.
        return other.Name == RTrimToNull(name) && FreToStr(other.RX_Fre) == FreToStr(channel.RX_Fre) &&
               GetTxFreStr(other) == GetTxFreStr(channel);
    });
}

bool CheckIDRepeat(const DataSet& data, int exceptRow, ListKind kind, QStringView id, int callType)
{
    id = RTrimToNull(id);
    // Handled before the conversion to a number, which would make "012" and "12" the same code.
    if (kind == ListKind::AddressBook) {
        return noOther(data.CBs, exceptRow, [id](const CBData& entry) { return callNumber(entry) == id; });
    }
    const std::optional<std::int32_t> code = toWhole<std::int32_t>(id);
    if (!code)
        return false;
    const auto sameContact = [&](const ContactData& contact) {
        // A private call and a group call may share an ID.
        return contact.Code == *code && contact.Call_Type == callType;
    };
    switch (kind) {
    case ListKind::RadioIDs:
        return noOther(data.Person, exceptRow, [&](const PCData& radioID) { return radioID.Code == *code; });
    case ListKind::Contacts:
        return noOther(data.Contacts, exceptRow, sameContact);
    case ListKind::ContactDatabase:
        return noOther(data.RX_Contacts, exceptRow, sameContact);
    case ListKind::Channels:
    case ListKind::Zones:
    case ListKind::ScanLists:
    case ListKind::AddressBook:
    case ListKind::RoamingZones:
    case ListKind::AESKeys:
    case ListKind::PositionZones:
    case ListKind::ARC4Keys:
    case ListKind::Messages:
    case ListKind::FMChannels:
    case ListKind::GroupLists:
    case ListKind::EncryptionCodes:
    case ListKind::AutoRepeaterOffsets:
    case ListKind::RoamingChannels:
        // These kinds have no ID compared here, so a valid number counts as free.
        break;
    }
    return true;
}

} // namespace radio

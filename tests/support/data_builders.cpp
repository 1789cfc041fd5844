/*
 * Writes records straight into the tables of a data set, so that tests need not go through dialogs
 * or files. Small helpers mark a row as used and fill member arrays, the put functions build
 * single records on them, and two bulk functions call or repeat that work for whole tables.
 * Records refer to each other by 0-based row, so what a record looks up has to be put first: zones
 * before the scan lists drawn from them.
 */
#include "support/data_builders.h"

#include "model/defaults.h"
#include "model/lookups.h"

#include <numeric>

namespace radio::test {
namespace {

// Marks the row as used and leaves its other fields as they were, so a caller sets whatever must
// not carry over.
auto& usedRow(auto& table, int row)
{
    auto& record = table.edit(row);
    record.Valid = 1;
    return record;
}

// Slots past the given rows become NoMember, so no earlier member stays behind the count. There is
// no bounds check: `rows` must fit into the array.
void setMembers(auto& array, std::int16_t& count, const std::vector<int>& rows)
{
    array.fill(NoMember);
    std::ranges::copy(rows, array.begin());
    count = rows.size();
}

// Consecutive rows: run(250, 3) gives 250, 251, 252.
std::vector<int> run(int first, int count)
{
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

QString numbered(const char* prefix, int row)
{
    return prefix + QString::number(row + 1);
}

} // namespace

CHData& putChannel(DataSet& data, int row, const QString& name, double rxFre, ChannelType type)
{
    static const CHData defaultChannel = BuildDefaultChannel(bandLimits(0));
    // Replaces the whole row with the default channel, which is built once and copied. Fields not
    // set below keep its values.
    CHData& channel = data.ChannelDadas.edit(row) = defaultChannel;
    channel.ID = row + 1;
    channel.Name = name;
    channel.RX_Fre = rxFre;
    channel.Type = type;
    channel.ScanList.fill(NoScanList);
    return channel;
}

PCData& putRadioID(DataSet& data, int row, const QString& name, std::int32_t id)
{
    PCData& radioID = usedRow(data.Person, row);
    radioID.Name = name;
    radioID.Code = id;
    return radioID;
}

ContactData& putContact(DataSet& data, int row, const QString& name, std::int32_t id, CallType type)
{
    // Assigns a whole new record, so unlike the builders that use usedRow() it keeps nothing the
    // row held before.
    ContactData& contact =
        data.Contacts.edit(row) = {.ID = row + 1, .Valid = 1, .Call_Type = type, .Code = id};
    contact.Name = name;
    return contact;
}

ZoneData& putZone(DataSet& data, int row, const QString& name, const std::vector<int>& channels)
{
    ZoneData& zone = usedRow(data.Zones, row);
    zone.ZoneName = name;
    setMembers(zone.CH_Index, zone.CHs, channels);
    // `channels` must not be empty, since front() and back() need an element. For {4, 9, 12} the
    // two current channels are 4 and 12, given as channel rows and not as places in the zone.
    zone.CurWorkCH = channels.front();
    zone.CurWorkCH_Sub = channels.back();
    return zone;
}

ScanData& putScanList(DataSet& data, int row, const QString& name, const std::vector<int>& channels)
{
    // Looks at the zones as they are now, so they must be in place before the list is built.
    const ZonesOfChannels zones(data);
    ScanData& list = usedRow(data.Scans, row);
    list.Name = name;
    setMembers(list.CH_Index, list.CHs, channels);
    // Runs parallel to the members: slot n holds the zone of member n. Slots past the members keep
    // what they held.
    std::ranges::transform(channels, list.Zone_Index.begin(),
                           [&](int channel) { return zones.FindZoneByChannel(channel); });
    return list;
}

CBData& putAddress(DataSet& data, int row, QStringView code, const QString& name)
{
    CBData& entry = usedRow(data.CBs, row);
    entry.ID = static_cast<std::int16_t>(row + 1);
    entry.CallID = code;
    // The digit count is kept beside the code: "1234" gives 4.
    entry.Num = static_cast<std::int16_t>(code.size());
    entry.CBName = name;
    return entry;
}

GCallData& putGroupList(DataSet& data, int row, const QString& name, const std::vector<int>& contacts)
{
    GCallData& list = usedRow(data.GCall_List, row);
    list.G_Name = name;
    setMembers(list.ContactID, list.G_Count, contacts);
    return list;
}

WanderCHData& putRoamingChannel(DataSet& data, int row, const QString& name, double rxFre)
{
    WanderCHData& channel = usedRow(data.Wander_CHs, row);
    channel.WCName = name;
    channel.RX_Freq = rxFre;
    // Transmits 5 below the receive frequency, so the default 439.5 gives 434.5.
    channel.TX_Freq = rxFre - 5;
    return channel;
}

RomaZoneData& putRoamingZone(DataSet& data, int row, const QString& name, const std::vector<int>& channels)
{
    RomaZoneData& zone = usedRow(data.RomaZones, row);
    zone.Name = name;
    setMembers(zone.RomaCH_Index, zone.RomaCH_Count, channels);
    return zone;
}

PreSMSData& putMessage(DataSet& data, int row, const QString& text)
{
    PreSMSData& message = usedRow(data.PreSMSs, row);
    message.Context = text;
    return message;
}

void fillContactDatabase(DataSet& data, int count)
{
    constexpr std::int64_t Stride = 104729; // a prime, so that no ID comes twice
    for (int row = 0; row < count; ++row) {
        ContactData& contact = data.RX_Contacts.edit(row) = {.ID = row + 1, .Valid = 1};
        // Steps through 1000000 to 7999999 and wraps: row 1 gives 1104729, row 66 gives 7912114
        // and row 67 gives 1016843. As the stride shares no factor with 7000000, IDs repeat only
        // after 7000000 rows. The 64-bit stride keeps the product from overflowing an int.
        contact.Code = 1000000 + row * Stride % 7000000;
        contact.Name = numbered("Operator ", row);
        // The row in base 36 keeps call signs short and distinct: row 35 gives KZ, row 36 gives
        // K10.
        contact.CallSign = u'K' + QString::number(row, 36).toUpper();
        contact.City = numbered("Town ", row % 997);
        contact.Prov = numbered("State ", row % 50);
        contact.Country = numbered("Land ", row % 200);
    }
}

DataSet fullDataSet()
{
    DataSet data = newDataSet();
    for (int row = 0; row < data.Contacts.size(); ++row)
        putContact(data, row, numbered("Group ", row), row + 1);
    for (int row = 0; row < ChannelCount; ++row) {
        const ChannelType type = row % 2 ? DigitalChannel : AnalogChannel;
        // Works in units of 1e-5 so that the steps are whole numbers until the division: row 0
        // gives 430, row 1 gives 430.0025.
        putChannel(data, row, numbered("Repeater ", row), (43000000 + row * 250) / 1e5, type).Call_ID = row;
    }
    for (int row = 0; row < data.Zones.size(); ++row)
        putZone(data, row, numbered("Zone ", row), run(row % 16 * 250, 250));
    // One loop over the scan table's length fills four tables, which relies on the other three
    // being as long. The scan lists overlap: row 0 holds channels 0 to 49, row 1 holds 15 to 64.
    for (int row = 0; row < data.Scans.size(); ++row) {
        putRadioID(data, row, numbered("Radio ", row), 2000000 + row);
        putScanList(data, row, numbered("Scan ", row), run(row * 15, 50));
        putGroupList(data, row, numbered("Groups ", row), run(row * 30, 64));
        putRoamingChannel(data, row, numbered("Roam ", row), 438 + row / 32.0);
    }
    for (int row = 0; row < data.RomaZones.size(); ++row)
        putRoamingZone(data, row, numbered("Roam Zone ", row), run(row, 64));
    for (int row = 0; row < data.PreSMSs.size(); ++row)
        putMessage(data, row, numbered("Message ", row));
    return data;
}

} // namespace radio::test

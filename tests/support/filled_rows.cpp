#include "support/filled_rows.h"

#include "model/defaults.h"
#include "model/dmr_mode.h"
#include "support/data_builders.h"

#include <numeric>

namespace radio::test {
namespace {

/// Members 0, 1, 2 ... in every slot.
void countUp(auto& members, auto& count)
{
    std::iota(members.begin(), members.end(), 0);
    count = static_cast<std::remove_cvref_t<decltype(count)>>(members.size());
}

} // namespace

DataSet referencedRows()
{
    DataSet data = newDataSet();
    putRadioID(data, 1, "Radio 2", 2);
    putZone(data, 1, "Zone 2", {0, 1});
    for (int row = 0; row < 8; ++row)
        putScanList(data, row, QString("Scan %1").arg(row + 1), {});
    for (int row = 1; row < std::ssize(GCallData{}.ContactID); ++row)
        putContact(data, row, QString("Contact %1").arg(row + 1), row + 1);
    putGroupList(data, 0, "Group 1", {0});
    putGroupList(data, 1, "Group 2", {1});
    for (int row = 1; row < std::ssize(RomaZoneData{}.RomaCH_Index); ++row)
        putRoamingChannel(data, row, QString("Roam %1").arg(row + 1));
    return data;
}

void fitRow(CHData& channel)
{
    std::iota(channel.ScanList.begin(), channel.ScanList.end(), 0);
    channel.DmrMode = static_cast<std::uint8_t>(effectiveDmrMode(channel));
}

void fitRow(ZoneData& zone)
{
    countUp(zone.CH_Index, zone.CHs);
}

void fitRow(ScanData& list)
{
    countUp(list.CH_Index, list.CHs);
}

void fitRow(CBData& entry)
{
    entry.Num = entry.CallID.capacity;
}

void fitRow(GCallData& list)
{
    countUp(list.ContactID, list.G_Count);
}

void fitRow(AESKeyData& key)
{
    key.num = key.aeskey.capacity;
}

void fitRow(RomaZoneData& zone)
{
    countUp(zone.RomaCH_Index, zone.RomaCH_Count);
}

bool isSameArray(const QString& leaf, const QString& other)
{
    const qsizetype element = leaf.lastIndexOf(u'[');
    return element > 0 && leaf.endsWith(u']') && other.startsWith(leaf.first(element + 1)) &&
           other.endsWith(u']') && other.lastIndexOf(u'[') == element;
}

RowCheck::RowCheck(std::vector<NotCarried> exceptions)
    : m_exceptions(std::move(exceptions)), m_needed(m_exceptions.size())
{
}

bool RowCheck::isExcepted(ListKind kind, bool isVfo, const QString& field)
{
    const auto names = [&](const NotCarried& exception) {
        if (exception.kind.value_or(kind) != kind || (exception.vfoOnly && !isVfo))
            return false;
        if (exception.field.endsWith(u'*'))
            return field.startsWith(exception.field.chopped(1));
        return field == exception.field || field.startsWith(exception.field + u'[') ||
               field.startsWith(exception.field + u'.');
    };
    const auto exception = std::ranges::find_if(m_exceptions, names);
    if (exception == m_exceptions.end())
        return false;
    m_needed[exception - m_exceptions.begin()] = true;
    return true;
}

void RowCheck::expectEachExceptionNeeded() const
{
    for (std::size_t exception = 0; exception < m_exceptions.size(); ++exception)
        EXPECT_TRUE(m_needed[exception])
            << qPrintable(m_exceptions[exception].field) << " is no longer an exception";
}

} // namespace radio::test

/*
 * Supports tests that fill a row of any list and look at what a format gives back.
 * referencedRows() prepares the rows that filled references point at, and the fitRow() overloads
 * mend records after every leaf has been set. differingPlaces() compares two data sets, and
 * RowCheck judges single rows against exceptions that must each prove needed. Since a walk that
 * skips a list would pass unnoticed, the guards take the lists they expect straight from the
 * descriptions.
 */
#include "support/filled_rows.h"

#include "model/defaults.h"
#include "model/dmr_mode.h"
#include "support/data_builders.h"

#include <numeric>

namespace radio::test {
namespace {

/// Members 1, 2, 3 ... in every slot: none is 0, which an empty record holds.
void countUp(auto& members, auto& count)
{
    std::iota(members.begin(), members.end(), 1);
    // The cast follows the type of the count passed in, as the records need not agree on one.
    count = static_cast<std::remove_cvref_t<decltype(count)>>(members.size());
}

/// The fields of a filled row that fillRow() leaves as an empty row holds them.
std::vector<FieldException> leftAsEmpty()
{
    // An entry without a kind holds for every list. The closing `true` limits "Valid" to VFO rows,
    // so an ordinary row whose Valid does not change still fails.
    return {
        {std::nullopt, "ID", "a row holds its own number, empty or not"},
        {std::nullopt, "Valid", "a VFO is always in use", true},
        {std::nullopt, "MyFriend", "a group call is no friend"},
        {ListKind::ContactDatabase, "Call_Type", "its odd row is a private call, which is 0"},
    };
}

} // namespace

// Filling sets references to 1, and countUp() sets members to 1 up to the array's size N. Row N
// must therefore exist as well, which is why several loops below run to N inclusive.
DataSet referencedRows()
{
    DataSet data = newDataSet();
    // A zone's members, and a scan list's, which must be members of a zone.
    std::vector<int> channels(ZoneData{}.CH_Index.size());
    std::iota(channels.begin(), channels.end(), 0);
    for (int row = 0; row <= std::ssize(channels); ++row)
        putChannel(data, row, QString("Channel %1").arg(row + 1), 430 + row * 0.025);
    // IDs that no filled row holds, since a CSV file that gives an ID twice is refused.
    data.Person.edit(0).Code = 1001;
    data.Contacts.edit(0).Code = 1001;
    // Starts at ID 2, because a filled row takes the ID 1.
    putRadioID(data, 1, "Radio 2", 2);
    // Must precede the scan lists below, since putScanList() looks up the zone of their member,
    // channel 0.
    putZone(data, 1, "Zone 2", channels);
    // The signalling entries that a channel names, and a first entry besides, which a reference that is not
    // found becomes.
    HeadData& head = data.Head;
    for (int row = 0; row < 2; ++row) {
        // Gives the two rows different codes, "1" and "2", so that a reference to one cannot be
        // mistaken for the other.
        const QString code = QString::number(row + 1);
        DTMFEncInfoData& dtmf = head.DTMFData.EncInfo[row];
        dtmf.Code = code;
        dtmf.Length = 1;
        head.Tone2Data.Inf[row] = {.ID = std::int16_t(row + 1), .Valid = 1, .FirstTone = 300.0 + row};
        Tone5InfoData& fiveTone = head.Tone5Data.Info[row];
        fiveTone = {.ID = std::int16_t(row + 1), .Valid = 1, .ToneCount = 1, .ToneLong = 70};
        fiveTone.Tones = code;
        data.DTMF_Decodes.edit(row) = {.Valid = 1};
        data.DTMF_Decodes.edit(row).ID = QString("00%1").arg(code);
        // This ID counts from 0, unlike that of the encode entries above.
        data.Tone2_Decodes.edit(row) = {.ID = std::int16_t(row), .Valid = 1, .FirstTone = 300.0 + row};
        data.Tone5_Decodes.edit(row) = {.Valid = 1};
        data.Tone5_Decodes.edit(row).UncodeTones = QString("12%1").arg(code);
    }
    for (int row = 0; row <= std::ssize(CHData{}.ScanList); ++row)
        putScanList(data, row, QString("Scan %1").arg(row + 1), {0});
    for (int row = 1; row <= std::ssize(GCallData{}.ContactID); ++row)
        putContact(data, row, QString("Contact %1").arg(row + 1), row + 1);
    putGroupList(data, 0, "Group 1", {0});
    putGroupList(data, 1, "Group 2", {1});
    for (int row = 1; row <= std::ssize(RomaZoneData{}.RomaCH_Index); ++row)
        putRoamingChannel(data, row, QString("Roam %1").arg(row + 1));
    return data;
}

void fitRow(CHData& channel)
{
    std::iota(channel.ScanList.begin(), channel.ScanList.end(), 1);
    // Derived from the channel's other fields, so it has to come after they are set; fillRow()
    // calls fitRow() last.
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
    // The setter fills the text over its whole width, so the digit count has to be the full
    // capacity.
    entry.Num = entry.CallID.capacity;
}

void fitRow(ContactData& contact)
{
    // Reads Call_Type, which fillRow() settles before it calls this.
    contact.MyFriend = contact.Call_Type == PrivateCall ? 1 : 0;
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

void expectEveryListReached(const std::vector<ListKind>& reached)
{
    // Goes through the descriptions themselves, so a list that the walk left out is found with a
    // count of 0, and one walked twice with 2.
    std::apply(
        [&](const auto&... list) {
            const auto expectReached = [&](const auto& described) {
                const auto times = std::ranges::count(reached, described.kind);
                if (times != 1)
                    ADD_FAILURE() << qPrintable(listName(described))
                                  << ": the walk of the filled lists reaches it " << times << " times";
            };
            (expectReached(list), ...);
        },
        ListDescriptions);
}

// Compares by listName(), so a list counts as checked only if add() was given one of the same
// name.
void CheckedLists::expectEveryList() const
{
    const auto expectChecked = [&](const auto& list) {
        if (!m_checked.contains(listName(list)))
            ADD_FAILURE() << qPrintable(listName(list)) << ": " << m_guard << " passes it over";
    };
    std::apply([&](const auto&... list) { (expectChecked(list), ...); }, ListDescriptions);
    std::apply([&](const auto&... table) { (expectChecked(table), ...); }, DecodeTables);
}

QStringList differingPlaces(const DataSet& expected, const DataSet& read)
{
    QStringList places;
    const auto add = [&](const QString& place, const auto& record, const auto& other) {
        // One arg() call fills all four places at once, so a "%1" inside a field name or value is
        // not taken for a marker.
        for (const LeafDifference& leaf : differingLeaves(record, other))
            places << QString("%1%2: %3 comes back as %4").arg(place, leaf.field, leaf.filled, leaf.read);
    };
    CheckedLists compared("the comparison of two data sets");
    forEachFilledList([&](const auto& list) {
        const auto& table = expected.*list.table;
        const auto& otherTable = read.*list.table;
        for (int row = 0; row < std::ssize(table); ++row) {
            // Whole records are compared first, so the walk over the leaves is spent only on rows
            // that differ.
            if (table[row] == otherTable[row])
                continue;
            // What an empty row holds besides is never shown, saved or sent.
            if constexpr (requires { isUsed(table[row]); }) {
                // A row used in just one of the two data sets is still compared. Records without
                // isUsed() skip this test altogether.
                if (!isUsed(table[row]) && !isUsed(otherTable[row]))
                    continue;
            }
            add(rowPlace(list, row) + ", ", table[row], otherTable[row]);
        }
        compared.add(list);
    });
    compared.expectEveryList();
    // The settings outside the lists have no rows, so their places begin with the record's name
    // and a dot.
    datafile::forEachComparedSettings(
        [&](const QString& record, const auto& fields, const auto& otherFields) {
            add(record + u'.', fields, otherFields);
        },
        expected, read);
    return places;
}

// The text up to the last bracket must agree: "A[0].B[1]" goes with "A[0].B[2]" but not with
// "A[1].B[1]". Comparing the bracket's position keeps "A[2]" apart from "A[0].B[1]", which also
// starts with "A[" and ends with a bracket.
bool isSameArray(const QString& leaf, const QString& other)
{
    const qsizetype element = leaf.lastIndexOf(u'[');
    return element > 0 && leaf.endsWith(u']') && other.startsWith(leaf.first(element + 1)) &&
           other.endsWith(u']') && other.lastIndexOf(u'[') == element;
}

RowCheck::RowCheck(std::vector<FieldException> notCarried)
    : m_notCarried(std::move(notCarried)), m_unfilled(leftAsEmpty())
{
}

void RowCheck::expectEachExceptionNeeded() const
{
    m_notCarried.expectEachNeeded("is no longer an exception");
    m_unfilled.expectEachNeeded("is no longer left as an empty row holds it");
}

// The size is read from the member, since the parameter has been moved from. This needs
// m_exceptions declared before m_needed.
RowCheck::Exceptions::Exceptions(std::vector<FieldException> exceptions)
    : m_exceptions(std::move(exceptions)), m_needed(m_exceptions.size())
{
}

bool RowCheck::Exceptions::names(std::optional<ListKind> kind, bool isVfo, const QString& field)
{
    const auto names = [&](const FieldException& exception) {
        // A table without a kind matches no exception that names one, as an empty optional differs
        // from any value.
        if ((exception.kind && exception.kind != kind) || (exception.vfoOnly && !isVfo))
            return false;
        // "Reserve*" matches whatever begins with "Reserve". Without the star, "ScanList" covers
        // itself, "ScanList[2]" and "ScanList.x", but not "ScanListX".
        if (exception.field.endsWith(u'*'))
            return field.startsWith(exception.field.chopped(1));
        return field == exception.field || field.startsWith(exception.field + u'[') ||
               field.startsWith(exception.field + u'.');
    };
    const auto exception = std::ranges::find_if(m_exceptions, names);
    if (exception == m_exceptions.end())
        return false;
    // Asking has this side effect, and just the first match is marked. An exception wholly covered
    // by an earlier one is therefore reported as not needed.
    m_needed[exception - m_exceptions.begin()] = true;
    return true;
}

// Keeps the exception lists honest: one that matched no field during the test fails here, so call
// it after all rows have been checked.
void RowCheck::Exceptions::expectEachNeeded(const char* what) const
{
    for (std::size_t exception = 0; exception < m_exceptions.size(); ++exception)
        EXPECT_TRUE(m_needed[exception]) << qPrintable(m_exceptions[exception].field) << " " << what;
}

} // namespace radio::test

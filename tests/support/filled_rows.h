#pragma once

#include "model/list_descriptions.h"
#include "support/record_leaves.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// A row of any list with every field set apart from what an empty row holds, to values that a data file and
// the radio can both hold, for tests that walk the list descriptions.

namespace radio::test {

/// A new data set whose lists hold the rows that a filled row of any list points at.
DataSet referencedRows();

/// Sets each number of a record to 1, or to 2 where it is 1, and each text to digits over its whole width.
class LeafSetter : public PackedWalker<LeafSetter> {
public:
    template <typename Number>
    void number(Number& value)
    {
        value = static_cast<Number>(value == 1 ? 2 : 1);
    }

    template <int N>
    void text(FixedText<N>& field)
    {
        QString digits;
        for (int place = 0; place < N; ++place)
            digits += QChar(u'1' + place % 9);
        field = digits;
    }
};

// What some records need besides: a count as high as their member array, members that differ, and fields
// that must agree with others.
void fitRow(CHData& channel);
void fitRow(ZoneData& zone);
void fitRow(ScanData& list);
void fitRow(CBData& entry);
void fitRow(ContactData& contact);
void fitRow(GCallData& list);
void fitRow(AESKeyData& key);
void fitRow(RomaZoneData& zone);
void fitRow(auto&) {}

/// The first empty row of a table, or the first row of one whose records are never empty.
int firstEmptyRow(const auto& table)
{
    for (int row = 0; row < std::ssize(table); ++row) {
        if constexpr (requires { isUsed(table[row]); }) {
            if (!isUsed(table[row]))
                return row;
        } else {
            return row;
        }
    }
    return 0;
}

/// The number that a row holds in its own ID: the 1-based place, and in the two-tone decodes the 0-based one.
inline int ownNumber(const auto&, int row)
{
    return row + 1;
}
inline int ownNumber(const Tone2DecodeData&, int row)
{
    return row;
}

/// Fills `row` of the described list in `data`, as a user would: used, numbered by its place, and with every
/// other field set. An odd row of the contact database is a private call, since only those are friends, and
/// the radio holds the database without gaps, so the row before it is filled too.
template <typename List>
void fillRow(DataSet& data, const List& list, int row)
{
    using Record = typename List::Record;
    const bool privateCall =
        std::is_same_v<Record, ContactData> && list.kind == ListKind::ContactDatabase && row % 2 == 1;
    if (privateCall)
        fillRow(data, list, row - 1);
    auto& record = editRow(data.*list.table, row);
    LeafSetter{}(record);
    if constexpr (requires { requires std::is_arithmetic_v<decltype(record.ID)>; })
        record.ID = static_cast<decltype(record.ID)>(ownNumber(record, row));
    if constexpr (requires { record.Valid; })
        record.Valid = 1;
    if constexpr (std::is_same_v<Record, ContactData>) {
        if (privateCall)
            record.Call_Type = PrivateCall;
    }
    fitRow(record);
}

/// The rows of a list that a test fills: its first empty row, and its first VFO row. The contact database
/// has the row after that too, so that one of the two is a group call and the other a private call.
template <typename List>
std::vector<int> rowsToFill(const DataSet& data, const List& list)
{
    std::vector<int> rows{firstEmptyRow(data.*list.table)};
    if (list.kind == ListKind::ContactDatabase)
        rows.push_back(rows.front() + 1);
    if (list.vfos > 0)
        rows.push_back(List::rows - list.vfos);
    return rows;
}

/// A table that no tree node shows, described as the row checks take a list. It has no kind, so that only the
/// exceptions for every list name its fields.
template <typename TableType>
struct UnlistedTable {
    using Record = typename TableType::value_type;
    static constexpr int rows = TableType::size();
    static constexpr std::optional<ListKind> kind{};
    static constexpr int vfos = 0;

    TableType DataSet::*table;
    const char* name; // as the data set names it
};

// Compilers without aggregate deduction need it said.
template <typename TableType>
UnlistedTable(TableType DataSet::*, const char*) -> UnlistedTable<TableType>;

/// "FM Broadcast (list kind 13)", "Tone2_Decodes": a list as a failure names it.
QString listName(const auto& list)
{
    return QString("%1 (list kind %2)").arg(GetLangText(list.title)).arg(static_cast<int>(list.kind));
}
template <typename TableType>
QString listName(const UnlistedTable<TableType>& table)
{
    return table.name;
}

/// "FM Broadcast (list kind 13), row 2", "Tone2_Decodes, row 2" of the 0-based row 1.
QString rowPlace(const auto& list, int row)
{
    return QString("%1, row %2").arg(listName(list)).arg(row + 1);
}

/// The decode tables of the signalling settings, which the change test compares as it does lists.
inline constexpr std::tuple DecodeTables{
    UnlistedTable{&DataSet::DTMF_Decodes, "DTMF_Decodes"},
    UnlistedTable{&DataSet::Tone2_Decodes, "Tone2_Decodes"},
    UnlistedTable{&DataSet::Tone5_Decodes, "Tone5_Decodes"},
};

/// Fails for each description that `reached` does not name once.
void expectEveryListReached(const std::vector<ListKind>& reached);

/// Calls `use(description)` for each described list, and then for each of DecodeTables. Fails for a
/// description that it passed over.
void forEachFilledList(auto use)
{
    std::vector<ListKind> reached;
    // Counted as it is handed over, so that a list passed over unused is missing from the count.
    const auto reach = [&](const auto& list) -> const auto&
    {
        reached.push_back(list.kind);
        return list;
    };
    forEachList([&](const auto& list) { use(reach(list)); });
    expectEveryListReached(reached);
    std::apply([&](const auto&... table) { (use(table), ...); }, DecodeTables);
}

/// The lists that a guard checked. A guard that passes a list over, wherever it does, checks nothing of it:
/// so the lists that it must have checked are taken from the descriptions and DecodeTables themselves, not
/// from a walk over them, which could leave out the same list.
class CheckedLists {
public:
    /// `guard` names the guard in a failure.
    explicit CheckedLists(const char* guard) : m_guard(guard) {}

    void add(const auto& list) { m_checked << listName(list); }

    /// Fails for each described list and each decode table that add() was not given.
    void expectEveryList() const;

private:
    const char* m_guard;
    QStringList m_checked;
};

/// Whether two leaves are elements of one array: "Reserve[0]" and "Reserve[9]".
bool isSameArray(const QString& leaf, const QString& other);

/// A leaf of a record that reads otherwise than it was filled.
struct LeafDifference {
    QString field; // "ScanList[2]"
    QString filled;
    QString read;
};

/// The leaves in which `read` differs from `filled`, texts compared as readers take them. Of an array, only
/// the first element that differs.
template <typename Record>
std::vector<LeafDifference> differingLeaves(const Record& filled, const Record& read)
{
    const QStringList names = leafNames(filled);
    LeafValues before;
    before(filled);
    LeafValues after;
    after(read);
    std::vector<LeafDifference> differences;
    for (qsizetype leaf = 0; leaf < before.values.size(); ++leaf) {
        if (before.values[leaf] == after.values[leaf] ||
            (!differences.empty() && isSameArray(differences.back().field, names.value(leaf))))
            continue;
        differences.push_back({names.value(leaf), before.values[leaf], after.values[leaf]});
    }
    return differences;
}

/// Each leaf of the lists, the decode tables and the compared settings in which `read` differs from
/// `expected`: "Zones (list kind 2), row 3, ZoneHide: 1 comes back as 0". Of an array, only the first element
/// that differs. Rows that neither holds in use are left out: what an empty row holds besides is never shown,
/// saved or sent. Fails, naming the list, for a described list or decode table that it did not compare.
QStringList differingPlaces(const DataSet& expected, const DataSet& read);

/// Calls `use(list, row, place, data)` for each row that rowsToFill() gives of each list of
/// forEachFilledList(), where `data` is `referenced` with only that row filled and `place` is rowPlace() of
/// the row. Fails, naming the list, for a list of which `use` was handed no row.
void forEachFilledRow(const DataSet& referenced, auto use)
{
    CheckedLists handed("the walk of the filled rows");
    forEachFilledList([&](const auto& list) {
        for (const int row : rowsToFill(referenced, list)) {
            DataSet data = referenced;
            fillRow(data, list, row);
            // Counted as it is handed over, so that a list whose rows are passed over is missing.
            handed.add(list);
            use(list, row, rowPlace(list, row), data);
        }
    });
    handed.expectEveryList();
}

/// A field that a check lets pass, and why.
struct FieldException {
    std::optional<ListKind> kind; // none: every list
    QString field; // "ScanList" names its elements too; "Reserve*" every field whose name begins so
    const char* reason;
    bool vfoOnly = false;
};

/// Compares filled rows with what a format gives back, field by field, and fails for each leaf that differs
/// unless an exception names it. It also fails for each leaf of a filled row that still holds what the row
/// held before or what an empty record holds, which a format that drops the field would give back too,
/// unless fillRow() leaves it so for a reason that it names.
class RowCheck {
public:
    /// `notCarried`: the fields that the format does not carry.
    explicit RowCheck(std::vector<FieldException> notCarried);

    template <typename List, typename Record>
    void expectFilled(const List& list, int row, const Record& before, const Record& filled)
    {
        const bool isVfo = row >= List::rows - list.vfos;
        const QStringList names = leafNames(filled);
        const QStringList was = leafValues(before);
        const QStringList empty = leafValues(Record{});
        const QStringList values = leafValues(filled);
        QString previous;
        for (qsizetype leaf = 0; leaf < values.size(); ++leaf) {
            if ((values[leaf] != was[leaf] && values[leaf] != empty[leaf]) ||
                isSameArray(previous, names[leaf]) || m_unfilled.names(list.kind, isVfo, names[leaf]))
                continue;
            previous = names[leaf];
            ADD_FAILURE() << qPrintable(rowPlace(list, row)) << ", " << qPrintable(names[leaf])
                          << ": a filled row holds " << qPrintable(values[leaf])
                          << " as an empty one does, which proves nothing";
        }
    }

    template <typename List, typename Record>
    void expectSame(const List& list, int row, const Record& filled, const Record& back)
    {
        const bool isVfo = row >= List::rows - list.vfos;
        for (const LeafDifference& leaf : differingLeaves(filled, back)) {
            if (!m_notCarried.names(list.kind, isVfo, leaf.field))
                ADD_FAILURE() << qPrintable(rowPlace(list, row)) << ", " << qPrintable(leaf.field) << ": "
                              << qPrintable(leaf.filled) << " comes back as " << qPrintable(leaf.read);
        }
    }

    /// Fails for each exception that no row needed.
    void expectEachExceptionNeeded() const;

private:
    class Exceptions {
    public:
        explicit Exceptions(std::vector<FieldException> exceptions);

        /// Whether an exception names the field, which then counts as needed.
        bool names(std::optional<ListKind> kind, bool isVfo, const QString& field);

        void expectEachNeeded(const char* what) const;

    private:
        std::vector<FieldException> m_exceptions;
        std::vector<bool> m_needed;
    };

    static QStringList leafValues(const auto& record)
    {
        LeafValues values;
        values(record);
        return values.values;
    }

    Exceptions m_notCarried;
    Exceptions m_unfilled;
};

} // namespace radio::test

#pragma once

#include "csv/cells.h"
#include "csv/csv_list_kind.h"
#include "csv/reference_names.h"
#include "model/program_settings.h"
#include "model/table.h"

#include <QHash>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace radio::csv {

/// The records of the lists together with their references as names.
struct ListData {
    DataSet data;
    ImportRefs refs;
    const DataSet* replaced = nullptr; // the lists that an import replaces; null for an export
};

struct LayoutOptions {
    bool SameName = false;
    ExtendedFlags extendedFlags;
    bool WideGroupListLayout = false;

    static LayoutOptions of(const ProgramSettings& settings)
    {
        return {settings.SameName(), settings.extendedFlags()};
    }
};

/// A language text, or a fixed key that reads the same in every language.
struct Title {
    Title(TextId id) : text(GetLangText(id)) {}
    Title(const char* key) : text(key) {}
    Title(const QString& composed) : text(composed) {}

    QString text;
};

enum class ConflictType { None, DuplicateNumber, DuplicateName };

struct Column {
    /// Without a Key column no row would be used, and without a Members column no list would keep a member.
    /// A file that lacks one that its kind has would wipe the list, and is refused.
    enum class Role { Plain, RowNumber, Key, Members };

    Column& alsoTitled(const Title& title);

    /// Leaves the column out of an export unless `condition` holds; an import reads it either way.
    Column& writtenIf(bool condition);
    Column& is(Role role);

    /// Marks a column that, with the Key, tells which record of the list being replaced a row is (see
    /// ListLayout::keepsSameRecords).
    Column& findsSameRecord();

    /// No two used rows may have the same `key`, which is taken from the working record.
    Column& unique(ConflictType type, std::function<QString()> key);

    template <int N>
    Column& uniqueName(const FixedText<N>& name, bool condition = true)
    {
        return condition ? unique(ConflictType::DuplicateName, [&name] { return name.text(); }) : *this;
    }

    QStringList titles; // the first is written, all are recognised
    Cell cell;
    bool written = true;
    Role role = Role::Plain;
    bool isSameRecordKey = false;
    ConflictType conflict = ConflictType::None;
    std::function<QString()> conflictKey;
};

/// The columns of one list kind in file order, in the language in use. Their cells are bound to working
/// records: load() fills these from a row of the lists, and store() puts them back.
class ListLayout {
public:
    /// `lists` must outlive the layout.
    ListLayout(CsvListKind kind, ListData& lists, const LayoutOptions& options);
    ListLayout(const ListLayout&) = delete;
    ListLayout& operator=(const ListLayout&) = delete;

    const std::vector<Column>& columns() const { return m_columns; }

    /// The column that a header title names; null for none.
    const Column* Get_HeadColumnID(QStringView title) const;

    /// The columns that the fields of a file carry, null for a field that is read by none; before its rows.
    void setColumnsOfFile(std::span<const Column* const> columns);

    /// The 1-based row that a No. cell names: one of the row names, or a number from 1 to the list's rows, a
    /// half going to the even neighbour; nothing for any other cell.
    std::optional<int> Get_ListRowNo(QStringView cell) const;

    int rows() const { return m_rows; }

    /// The rows of each table or array whose rows the columns read, in the order that they were bound.
    const std::vector<int>& tableRows() const { return m_tableRows; }

    /// How many leading fields of a line are read.
    int positions() const { return std::ssize(m_columns) + sparePositions; }

    /// A text that a cell reads must stay valid until store(), unless its column reads another one.
    void load(int row);
    void store();

    /// The 0-based row that was loaded, and whether its record is in use, which gives it a line.
    int row() const { return m_row; }
    bool isRowUsed() const { return !m_isUsed || m_isUsed(); }

    /// Both write to `line`: the header, and the loaded row's cells.
    void Get_ListHeadLine(LineWriter& line) const;
    void Get_ListLine(LineWriter& line) const;

    // What follows is for the functions of list_columns.h, which describe the kinds.

    /// The working record of a table or array.
    template <typename List>
    auto& rowOf(List& list)
    {
        const auto record = std::make_shared<typename List::value_type>();
        m_tableRows.push_back(static_cast<int>(list.size()));
        m_loaders.push_back([&list, record](int row) { *record = std::as_const(list)[row]; });
        m_storers.push_back([&list, record](int row) { editRow(list, row) = *record; });
        return *record;
    }

    /// The same for a list of which only the used records are written.
    template <typename List>
    auto& usedRowOf(List& list)
    {
        auto& record = rowOf(list);
        m_isUsed = [&record] { return isUsed(record); };
        return record;
    }

    /// Calls `reset` as each row is loaded, before its cells are read: for what the cells of one row share.
    void atEachRow(std::function<void()> reset)
    {
        m_loaders.push_back([reset = std::move(reset)](int) { reset(); });
    }

    /// Lets a row of an import that is the same record as one of `replaced` keep what the file does not
    /// carry: the row's cells are read again over that record, less `forget`. `sameKey` tells which record is
    /// the same. In a file without a column marked findsSameRecord() no row holds a value of the file there:
    /// `looseKey`, which leaves those fields out, tells it instead. Of several such records, the one in the
    /// row's own place wins, and else the first. A row that is no such record keeps the empty one. Nothing
    /// happens without a list that is replaced.
    template <typename List, typename SameKey, typename LooseKey>
    void keepsSameRecords(const List* replaced, typename List::value_type& record, SameKey sameKey,
                          LooseKey looseKey, void (*forget)(typename List::value_type&) = nullptr);

    /// The same for a kind whose Key alone tells the same record.
    template <typename List, typename SameKey>
    void keepsSameRecords(const List* replaced, typename List::value_type& record, SameKey sameKey)
    {
        keepsSameRecords(replaced, record, sameKey, sameKey);
    }

    /// The row of the list being replaced whose record the loaded row keeps what its file lacks from, by the
    /// cells read so far; -1 for none.
    int sameRecordRow() const
    {
        return m_findSameRecord ? m_findSameRecord(m_row, m_fileHasSameRecordKey) : -1;
    }

    /// The result is valid until the next column is added.
    Column& add(const Title& title, Cell cell);
    void addRowNumber(const Title& title);

    /// When there are any, a No. cell is read as one of these names, and not as a number.
    QStringList rowNames;
    int sparePositions = 0;
    bool commaClosesHeader = false;
    bool commaClosesLines = false;

    /// Whether every field that a record keeps has a column, so that a row with all its cells has nothing
    /// else to keep.
    bool everyFieldHasAColumn = false;

private:
    struct CellRead {
        int column;
        QStringView text;
    };

    void noteReads();
    void noteRead(int column, QStringView text);

    int m_rows;
    std::vector<int> m_tableRows;
    int m_row = 0;
    std::vector<Column> m_columns;
    std::vector<std::function<void(int)>> m_loaders;
    std::vector<std::function<void(int)>> m_storers;
    std::function<bool()> m_isUsed;

    // Only for a kind that keeps its same records: what each row read, to read it again.
    // Take the row and whether the file has every column of the same record's key.
    std::function<int(int, bool)> m_findSameRecord; // the row of that record, or -1
    std::function<void(int)> m_takeSameRecord; // makes the working record a copy of that of the row
    bool m_fileHasSameRecordKey = true;
    std::vector<std::function<bool(QStringView)>> m_plainReads; // by column
    std::vector<CellRead> m_reads; // this row's, in order
    std::vector<QString> m_copies; // of the texts that a column reads again
    std::vector<int> m_rowReadingColumn; // by column: the number of the row that read it last
    int m_rowNumber = 0; // counts the rows that were loaded
    int m_columnsRead = 0;
    int m_valueColumns = 0;
};

/// Finds the used record of `replaced` whose key is that of `record`: the one in the given row if it is, and
/// else the first; -1 for none.
template <typename List, typename KeyOf>
std::function<int(int)> sameRecordFinder(const List& replaced, const typename List::value_type& record,
                                         KeyOf keyOf)
{
    using Record = typename List::value_type;
    using Key = std::invoke_result_t<KeyOf, const Record&>;
    // Built at the first row that needs it, once a file.
    auto index = std::make_shared<std::optional<QHash<Key, int>>>();
    return [&replaced, &record, keyOf, index](int row) {
        const Key key = keyOf(record);
        if (const Record* own = replaced.used(row); own && keyOf(*own) == key)
            return row;
        if (!*index) {
            index->emplace();
            replaced.forEachUsed([&](int at, const Record& old) {
                if (const Key oldKey = keyOf(old); !(*index)->contains(oldKey))
                    (*index)->insert(oldKey, at);
            });
        }
        return (*index)->value(key, -1);
    };
}

template <typename List, typename SameKey, typename LooseKey>
void ListLayout::keepsSameRecords(const List* replaced, typename List::value_type& record, SameKey sameKey,
                                  LooseKey looseKey, void (*forget)(typename List::value_type&))
{
    if (!replaced)
        return;
    m_findSameRecord = [byKey = sameRecordFinder(*replaced, record, sameKey),
                        byLooseKey = sameRecordFinder(*replaced, record, looseKey)](
                           int row, bool hasWholeKey) { return hasWholeKey ? byKey(row) : byLooseKey(row); };
    m_takeSameRecord = [replaced, &record, forget](int same) {
        typename List::value_type kept = (*replaced)[same];
        kept.ID = record.ID;
        if (forget)
            forget(kept);
        record = kept;
    };
}

} // namespace radio::csv

#pragma once

#include "csv/cells.h"
#include "csv/csv_list_kind.h"
#include "csv/reference_names.h"
#include "model/program_settings.h"

#include <memory>
#include <vector>

namespace radio::csv {

/// The records of the lists together with their references as names.
struct ListData {
    DataSet data;
    ImportRefs refs;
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
    Column& writtenIf(bool condition);
    Column& is(Role role);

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

    /// The 1-based row that a No. cell names; negative for none.
    int Get_ListRowNo(QStringView cell) const;

    /// How many leading fields of a line are read.
    int positions() const { return std::ssize(m_columns) + sparePositions; }

    void load(int row);
    void store() const;

    /// The 0-based row that was loaded, and whether its record is in use, which gives it a line.
    int row() const { return m_row; }
    bool isRowUsed() const { return !m_isUsed || m_isUsed(); }

    void Get_ListHeadLine(LineWriter& line) const;
    void Get_ListLine(LineWriter& line) const;

    // What follows is for the functions of list_columns.h, which describe the kinds.

    /// The working record of a table or array.
    template <typename List>
    auto& rowOf(List& list)
    {
        const auto record = std::make_shared<typename List::value_type>();
        m_loaders.push_back([&list, record](int row) { *record = std::as_const(list)[row]; });
        m_storers.push_back([&list, record](int row) {
            if constexpr (requires { list.edit(row); })
                list.edit(row) = *record;
            else
                list[row] = *record;
        });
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

    /// The result is valid until the next column is added.
    Column& add(const Title& title, Cell cell);
    void addRowNumber(const Title& title);

    /// When there are any, a No. cell is read as one of these names, and not as a number.
    QStringList rowNames;
    int sparePositions = 0;
    bool commaClosesHeader = false;
    bool commaClosesLines = false;

private:
    int m_rows;
    int m_row = 0;
    std::vector<Column> m_columns;
    std::vector<std::function<void(int)>> m_loaders;
    std::vector<std::function<void(int)>> m_storers;
    std::function<bool()> m_isUsed;
};

} // namespace radio::csv

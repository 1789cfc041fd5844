/*
 * Turns the columns of a list kind into lines of a CSV file, and the cells of such a file back
 * into records. The constructor looks up the kind's function in Descriptions and lets it add
 * columns, loaders and storers. For each row, load() comes first; then the line is written, or the
 * cells are read and store() passes the row on. For kinds that can find the same record, the cells
 * also note what they read, so that store() can read the row again over that record.
 */
#include "csv/list_layout.h"

#include "csv/list_columns.h"
#include "platform/numbers.h"

#include <algorithm>

namespace radio::csv {
namespace {

struct KindColumns {
    CsvListKind kind;
    DescribeList* describe;
};

/// One for each CSV list kind.
constexpr std::array Descriptions{
    KindColumns{CsvListKind::Channels, describeChannels},
    KindColumns{CsvListKind::RadioIDs, describeRadioIDs},
    KindColumns{CsvListKind::Zones, describeZones},
    KindColumns{CsvListKind::ScanLists, describeScanLists},
    KindColumns{CsvListKind::AddressBook, describeAddressBook},
    KindColumns{CsvListKind::Contacts, describeContacts},
    KindColumns{CsvListKind::Messages, describeMessages},
    KindColumns{CsvListKind::FMChannels, describeFMChannels},
    KindColumns{CsvListKind::GroupLists, describeGroupLists},
    KindColumns{CsvListKind::FiveToneCodes, describeFiveToneCodes},
    KindColumns{CsvListKind::TwoToneCodes, describeTwoToneCodes},
    KindColumns{CsvListKind::DtmfCodes, describeDtmfCodes},
    KindColumns{CsvListKind::QuickCalls, describeQuickCalls},
    KindColumns{CsvListKind::StatusTexts, describeStatusTexts},
    KindColumns{CsvListKind::HotKeys, describeHotKeys},
    KindColumns{CsvListKind::ContactDatabase, describeContactDatabase},
    KindColumns{CsvListKind::FiveToneDecodes, describeFiveToneDecodes},
    KindColumns{CsvListKind::TwoToneDecodes, describeTwoToneDecodes},
    KindColumns{CsvListKind::DtmfDecodes, describeDtmfDecodes},
    KindColumns{CsvListKind::Aprs, describeAprs},
    KindColumns{CsvListKind::RoamingZones, describeRoamingZones},
    KindColumns{CsvListKind::RoamingChannels, describeRoamingChannels},
    KindColumns{CsvListKind::PositionZones, describePositionZones},
    KindColumns{CsvListKind::AESKeys, describeAESKeys},
    KindColumns{CsvListKind::ARC4Keys, describeARC4Keys},
    KindColumns{CsvListKind::OptionalSettings, describeOptionalSettings},
};

/// Is instantiated for each kind, so that the compiler's message names a kind that fails.
template <CsvListKind Kind>
constexpr bool hasItsColumns()
{
    // Has to be constexpr, since a static_assert takes only constant expressions.
    constexpr auto entries = std::ranges::count(Descriptions, Kind, &KindColumns::kind);
    static_assert(entries > 0, "a CSV list kind has its columns in Descriptions");
    static_assert(entries < 2, "a CSV list kind has one entry in Descriptions");
    return true;
}

// This check catches a kind that is missing or entered twice, the next one an entry whose number
// is too high for a kind.
static_assert(holdsForEveryKind([]<CsvListKind Kind> { return hasItsColumns<Kind>(); }));
static_assert(std::ranges::all_of(Descriptions,
                                  [](const KindColumns& entry) {
                                      return static_cast<int>(entry.kind) < CsvListKindCount;
                                  }),
              "the kind of each entry of Descriptions lies below CsvListKindCount");

// Head and rows both pass through here and skip the same columns, so their fields stay aligned.
// The writer puts a comma after every field, and `closingComma` tells whether the last one stays.
void writeLine(const std::vector<Column>& columns, LineWriter& line, bool closingComma, auto write)
{
    for (const Column& column : columns) {
        if (column.written)
            write(column);
    }
    line.endLine(closingComma);
}

} // namespace

Column& Column::alsoTitled(const Title& title)
{
    titles << title.text;
    return *this;
}

// Affects only writing. The column stays in m_columns, so its title is still found in a file, and
// it still counts among the value columns.
Column& Column::writtenIf(bool condition)
{
    written = condition;
    return *this;
}

Column& Column::is(Role newRole)
{
    role = newRole;
    return *this;
}

Column& Column::findsSameRecord()
{
    isSameRecordKey = true;
    return *this;
}

// The key is a function because columns are described once, before any row is loaded, while the
// key differs from row to row.
Column& Column::unique(ConflictType type, std::function<QString()> key)
{
    conflict = type;
    conflictKey = std::move(key);
    return *this;
}

ListLayout::ListLayout(CsvListKind kind, ListData& lists, const LayoutOptions& options)
    : m_rows(Get_ListMaxCount(kind))
{
    // A kind without an entry leaves the layout without columns.
    const auto entry = std::ranges::find(Descriptions, kind, &KindColumns::kind);
    if (entry != Descriptions.end())
        entry->describe(*this, lists, options);
    // Has to follow describe(), which adds the columns whose reading is wrapped here. Columns
    // added later would not be noted.
    if (m_findSameRecord)
        noteReads();
}

/// Has every cell note what it reads, so that a row can be read again over another record.
void ListLayout::noteReads()
{
    // -1 marks a column that no row has read yet.
    m_rowReadingColumn.resize(m_columns.size(), -1);
    for (int index = 0; Column & column : m_columns) {
        m_plainReads.push_back(column.cell.read);
        // The row number says where a record goes, not what it holds, so it is neither noted nor
        // counted.
        if (column.role != Column::Role::RowNumber && column.cell.read) {
            ++m_valueColumns;
            // The wrapper holds `this` and an index into m_plainReads, so it works only while this
            // layout stays where it is.
            column.cell.read = [this, index](QStringView text) {
                noteRead(index, text);
                return m_plainReads[index](text);
            };
        }
        ++index;
    }
}

/// The first text of a column is a field of the line, which outlives the row. A later one may not be, such
/// as a name that was made unique.
void ListLayout::noteRead(int column, QStringView text)
{
    // m_rowNumber counts calls of load(), so loading the same row twice still gives two numbers. A
    // column read twice in one row, first as "Den" and then under a unique name, adds two reads
    // but only one to m_columnsRead.
    if (std::exchange(m_rowReadingColumn[column], m_rowNumber) == m_rowNumber)
        text = m_copies.emplace_back(text.toString());
    else
        ++m_columnsRead;
    m_reads.push_back({column, text});
}

// The result points into m_columns, and setColumnsOfFile() compares such pointers by address, so
// no column may be added in between.
const Column* ListLayout::Get_HeadColumnID(QStringView title) const
{
    const QString wanted = presentWording(TrimToNull(title));
    const auto found =
        std::ranges::find_if(m_columns, [&](const Column& column) { return column.titles.contains(wanted); });
    return found == m_columns.end() ? nullptr : &*found;
}

void ListLayout::setColumnsOfFile(std::span<const Column* const> columns)
{
    m_fileHasSameRecordKey = std::ranges::all_of(m_columns, [&](const Column& column) {
        return !column.isSameRecordKey || std::ranges::find(columns, &column) != columns.end();
    });
}

// Gives a row counted from 1, while load() counts from 0. Names go first, so a row name made of
// digits wins over the number. An empty optional compares less than any number, so text that is no
// whole number gives nothing, as do 0 and, with 250 rows, 251.
std::optional<int> ListLayout::Get_ListRowNo(QStringView cell) const
{
    cell = TrimToNull(cell);
    if (const qsizetype name = rowNames.indexOf(cell); name >= 0)
        return int(name) + 1;
    // The export writes the row number of a hot key as well, so its file still reads after lines moved.
    const std::optional<int> number = toWhole<int>(cell);
    return number >= 1 && number <= m_rows ? number : std::nullopt;
}

void ListLayout::load(int row)
{
    m_row = row;
    for (const auto& loader : m_loaders)
        loader(row);
    // The notes belong to one row; left in place, the cells of the row before would be read into
    // this one.
    if (m_findSameRecord) {
        ++m_rowNumber;
        m_reads.clear();
        m_copies.clear();
        m_columnsRead = 0;
    }
}

void ListLayout::store()
{
    // With 5 value columns of which the file filled 3, the row lacks 2 cells, and the same record
    // is looked for to supply them. A row with all its cells needs none, unless a field has no
    // column.
    const bool hasAllCells = everyFieldHasAColumn && m_columnsRead == m_valueColumns;
    if (const int same = isRowUsed() && !hasAllCells ? sameRecordRow() : -1; same >= 0) {
        // The order matters: the found record fills the working records, the cells of the file
        // then go over it, and only after that do the storers run.
        m_takeSameRecord(same);
        // Uses the plain readers, because the wrapped ones would add to m_reads during this loop.
        for (const auto& [column, text] : m_reads)
            m_plainReads[column](text);
    }
    for (const auto& storer : m_storers)
        storer(m_row);
}

void ListLayout::Get_ListHeadLine(LineWriter& line) const
{
    // The first title is the one written; those from alsoTitled() serve only to find the column.
    writeLine(m_columns, line, commaClosesHeader, [&](const Column& column) { line.add(column.titles[0]); });
}

void ListLayout::Get_ListLine(LineWriter& line) const
{
    writeLine(m_columns, line, commaClosesLines, [&](const Column& column) { column.cell.write(line); });
}

Column& ListLayout::add(const Title& title, Cell cell)
{
    return m_columns.emplace_back(Column{{title.text}, std::move(cell)});
}

void ListLayout::addRowNumber(const Title& title)
{
    // Writes the row counted from 1. Reading accepts any text and stores nothing.
    add(title, {[this](LineWriter& line) { line.add(m_row + 1); }, [](QStringView) { return true; }})
        .is(Column::Role::RowNumber);
}

} // namespace radio::csv

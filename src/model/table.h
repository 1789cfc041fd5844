#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace radio {

/// Whether a record is in use. Record types without Valid have their own overload.
template <typename Record>
requires requires(Record record)
{
    record.Valid;
}
bool isUsed(const Record& record)
{
    return record.Valid > 0;
}

/// A fixed number of records, addressed by 0-based row. The rows lie in pages that copies of the table share
/// until one of them writes, and that take no memory before their first write; such rows read as Record{}.
///
/// Reading and writing have different names so that a read can never cost a page. Do not keep the result of
/// edit() across a copy of the table, which would then share the page, nor that of a read across an edit().
template <typename Record, int Rows>
class Table {
public:
    using value_type = Record;

    static constexpr int size() { return Rows; }
    static constexpr bool contains(qint64 row) { return row >= 0 && row < Rows; }

    const Record& operator[](int row) const
    {
        Q_ASSERT(contains(row));
        const Page* page = m_pages[row / PageRows].get();
        return page ? (*page)[row % PageRows] : blank;
    }

    Record& edit(int row)
    {
        Q_ASSERT(contains(row));
        std::shared_ptr<Page>& page = m_pages[row / PageRows];
        if (!page)
            page = std::make_shared<Page>();
        else if (page.use_count() > 1)
            page = std::make_shared<Page>(*page);
        return (*page)[row % PageRows];
    }

    /// The record that a stored reference names; null when the row is empty or outside the table.
    const Record* used(qint64 row) const
    {
        if (!contains(row))
            return nullptr;
        const Record& record = (*this)[static_cast<int>(row)];
        return isUsed(record) ? &record : nullptr;
    }

    /// The first used row whose record passes `test(row, record)`; -1 when there is none.
    int findUsed(auto test) const
    {
        for (int first = 0; first < Rows; first += PageRows) {
            const Page* page = m_pages[first / PageRows].get();
            for (int i = 0; page && i < std::min(PageRows, Rows - first); ++i) {
                if (isUsed((*page)[i]) && test(first + i, (*page)[i]))
                    return first + i;
            }
        }
        return -1;
    }

    /// Calls `visit(row, record)` for the used rows in order.
    void forEachUsed(auto visit) const
    {
        findUsed([&](int row, const Record& record) {
            visit(row, record);
            return false;
        });
    }

    /// Calls `change(record)` for the used rows in order.
    void editUsed(auto change)
    {
        for (int row = 0; row < Rows; ++row) {
            if (used(row))
                change(edit(row));
        }
    }

    /// Calls `change(row, record)` for every row.
    void editAll(auto change)
    {
        for (int row = 0; row < Rows; ++row)
            change(row, edit(row));
    }

    int firstUsed() const
    {
        return findUsed([](int, const Record&) { return true; });
    }

    int usedCount() const
    {
        int count = 0;
        forEachUsed([&](int, const Record&) { ++count; });
        return count;
    }

    /// Makes every row Record{} and gives the memory back.
    void clear() { m_pages.assign(PageCount, nullptr); }

    /// Whether `same(record, otherRecord)` holds for every row. Shared pages are not looked at.
    bool equals(const Table& other, auto same) const
    {
        for (int first = 0; first < Rows; first += PageRows) {
            if (m_pages[first / PageRows] == other.m_pages[first / PageRows])
                continue;
            for (int row = first; row < std::min(first + PageRows, Rows); ++row) {
                if (!same((*this)[row], other[row]))
                    return false;
            }
        }
        return true;
    }

    bool operator==(const Table& other) const { return equals(other, std::equal_to<>()); }

private:
    static constexpr int PageRows = std::min(Rows, 256);
    static constexpr int PageCount = (Rows + PageRows - 1) / PageRows;
    using Page = std::array<Record, PageRows>;

    static inline const Record blank{};
    std::vector<std::shared_ptr<Page>> m_pages = std::vector<std::shared_ptr<Page>>(PageCount);
};

/// Row `row` of a Table for writing, or of an array or other list that has no pages to share.
auto& editRow(auto& list, int row)
{
    if constexpr (requires { list.edit(row); })
        return list.edit(row);
    else
        return list[row];
}

} // namespace radio

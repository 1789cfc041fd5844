#pragma once

#include "model/list_kind.h"

#include <QString>

#include <array>
#include <bitset>
#include <utility>

namespace radio {

inline constexpr std::array<CsvListKind, CsvListKindCount> AllCsvListKinds = [] {
    std::array<CsvListKind, CsvListKindCount> kinds{};
    for (int number = 0; number < CsvListKindCount; ++number)
        kinds[number] = static_cast<CsvListKind>(number);
    return kinds;
}();

/// For a build check that each kind passes: `check.template operator()<Kind>()` for every kind, so that the
/// check is instantiated once for each and the compiler's message names a kind that fails it.
template <typename Check>
constexpr bool holdsForEveryKind(Check check)
{
    return [&]<int... Number>(std::integer_sequence<int, Number...>)
    {
        return (check.template operator()<static_cast<CsvListKind>(Number)>() && ...);
    }
    (std::make_integer_sequence<int, CsvListKindCount>());
}

class CsvListKinds {
public:
    void set(CsvListKind kind, bool included) { m_kinds[static_cast<int>(kind)] = included; }
    bool hasAny(auto... kinds) const { return (m_kinds[static_cast<int>(kinds)] || ...); }
    bool isEmpty() const { return m_kinds.none(); }

private:
    std::bitset<CsvListKindCount> m_kinds;
};

/// A file and the list that it holds.
struct ListFile {
    CsvListKind kind;
    QString path;
};

/// How many rows a file of the kind can have; -1 for a number that is no kind.
int Get_ListMaxCount(CsvListKind kind);

/// What the user calls the list.
QString listCaption(CsvListKind kind);

/// The caption as a message or a file name gives it: without the mark of the button's shortcut.
QString plainCaption(CsvListKind kind);

/// The message for a file that failed: `what`, the kind's number and the path.
QString failureMessage(const QString& what, const ListFile& file);

} // namespace radio

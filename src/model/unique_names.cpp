#include "model/unique_names.h"

#include "model/list_descriptions.h"
#include "platform/numbers.h"

namespace radio {
namespace {

/// Whether `test(name)` holds for a used record of the list other than that of `exceptRow`.
bool anyName(const DataSet& data, ListKind kind, int exceptRow, auto test)
{
    return withList(kind, [&](const auto& list) {
        if constexpr (HasEmptyRows<decltype(list)> && IsNamed<decltype(list)>) {
            return (data.*list.table).findUsed([&](int row, const auto& record) {
                return row != exceptRow && test((record.*list.name).view());
            }) >= 0;
        } else {
            return false;
        }
    });
}

QStringView withoutCounter(QStringView name)
{
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    return name;
}

} // namespace

int maxNameBytes(ListKind kind)
{
    // A list without names makes none up; it keeps the width of a channel's name all the same.
    const int bytes = withList(kind, [](const auto& list) { return list.nameBytes; });
    return bytes > 0 ? bytes : decltype(CHData::Name)::capacity;
}

void NameSet::Candidate::advance(int maxBytes)
{
    const qsizetype width = QString::number(counter).size();
    const QChar padding = width == 1 ? u'1' : u'0';
    if (text.size() < width)
        text += padding;
    if (!isNumeric(QStringView(text).right(width)))
        text += padding;
    if (IsStrTooLong(text, maxBytes))
        text.remove(0, 1);
    const QString digits = QString::number(++counter);
    text.chop(digits.size());
    text += digits;
}

NameSet::NameSet(const DataSet& data, ListKind kind, int exceptRow) : NameSet(kind)
{
    anyName(data, kind, exceptRow, [this](QStringView name) {
        insert(name);
        return false;
    });
}

QString NameSet::claimUnique(QStringView name)
{
    const QString wanted = RTrimToNull(name).toString();
    Candidate candidate = m_lastTried.value(wanted, {wanted});
    while (m_names.contains(candidate.text))
        candidate.advance(m_maxBytes);
    if (candidate.counter > 0)
        m_lastTried.insert(wanted, candidate);
    m_names.insert(candidate.text);
    return candidate.text;
}

bool CheckNameRepeat(const DataSet& data, int exceptRow, ListKind kind, QStringView name)
{
    return !anyName(data, kind, exceptRow,
                    [name = RTrimToNull(name)](QStringView other) { return other == name; });
}

QString MakeNameUnique(const DataSet& data, ListKind kind, QStringView name, int row)
{
    // Every form is a piece of the name followed by digits, which spares the set most of a large list.
    name = RTrimToNull(name);
    NameSet taken(kind);
    anyName(data, kind, row, [&](QStringView other) {
        if (name.contains(withoutCounter(other)))
            taken.insert(other);
        return false;
    });
    return taken.claimUnique(name);
}

QStringView firstDefaultName(ListKind kind)
{
    return withList(kind, [](const auto& list) { return QStringView(list.firstName); });
}

QString defaultName(const DataSet& data, ListKind kind, int row)
{
    return MakeNameUnique(data, kind, firstDefaultName(kind), row);
}

} // namespace radio

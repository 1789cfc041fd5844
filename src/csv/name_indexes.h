#pragma once

#include "csv/reference_names.h"

#include <QHash>

// Finding rows by the names that references carry. Only used records count, names are compared exactly, and
// of equal records the first wins.

namespace radio::csv {

/// An import reads a name without its leading blanks, so a record whose name has them is found by the name
/// without them too, and a name that has them finds the record without them; a record whose name is the
/// same with its blanks comes first.
template <typename Key>
class FirstRows {
public:
    /// `key(name)` makes the key of a name.
    void insert(QStringView name, int row, auto key)
    {
        keepFirst(m_exact, key(RTrimToNull(name)), row);
        if (const QStringView trimmed = TrimToNull(name); trimmed.size() < RTrimToNull(name).size())
            keepFirst(m_lostBlanks, key(trimmed), row);
    }

    /// -1 for none. With `blanksCount` false, only the names without their leading blanks are compared.
    int find(QStringView name, auto key, bool blanksCount = true) const
    {
        if (const auto exact = m_exact.constFind(key(RTrimToNull(name)));
            blanksCount && exact != m_exact.cend())
            return *exact;
        const Key trimmed = key(TrimToNull(name));
        const int plain = m_exact.value(trimmed, -1);
        const int lost = m_lostBlanks.value(trimmed, -1);
        return plain < 0 || lost < 0 ? std::max(plain, lost) : std::min(plain, lost);
    }

private:
    static void keepFirst(QHash<Key, int>& rows, const Key& key, int row)
    {
        if (!rows.contains(key))
            rows.insert(key, row);
    }

    QHash<Key, int> m_exact;
    QHash<Key, int> m_lostBlanks; // of the names with leading blanks, by the name without them
};

/// The rows of one list by name.
class NameIndex {
public:
    /// Whether a name with leading blanks finds first the record with the same blanks, or any whose name
    /// is the same without them.
    enum class Blanks { LeadingCount, Ignored };

    template <typename List, typename Name>
    NameIndex(const List& list, Name List::value_type::*name, Blanks blanks = Blanks::LeadingCount)
        : m_blanks(blanks)
    {
        list.forEachUsed(
            [&](int row, const auto& record) { m_rows.insert((record.*name).view(), row, key); });
    }

    int find(QStringView name, int fallback = -1) const
    {
        const int row = m_rows.find(name, key, m_blanks == Blanks::LeadingCount);
        return row < 0 ? fallback : row;
    }

private:
    static QString key(QStringView name) { return name.toString(); }

    Blanks m_blanks;
    FirstRows<QString> m_rows;
};

/// Finds a channel by its name and, where channels may share one and the reference has them, its frequencies,
/// which match when they agree to 10 Hz. A search that finds nothing gives -1.
class ChannelIndex {
public:
    ChannelIndex(const DataSet& data, bool sameName,
                 NameIndex::Blanks blanks = NameIndex::Blanks::LeadingCount);

    bool usesFrequencies(const ChannelRef& wanted) const { return m_sameName && wanted.rx && wanted.tx; }

    int find(const ChannelRef& wanted) const;
    /// Whether a reference that is matched by its frequencies has the name of a channel, whatever its
    /// frequencies: then the name was found, and the frequencies were not.
    bool findsOnlyName(const ChannelRef& wanted) const
    {
        return usesFrequencies(wanted) && m_byName.find(wanted.name) >= 0;
    }
    int findAmong(std::span<const std::int16_t> rows, const ChannelRef& wanted) const;

    /// Searches only the channels that `admits`.
    int findAdmitted(const ChannelRef& wanted, bool (*admits)(const CHData&)) const;
    int firstAdmitted(bool (*admits)(const CHData&)) const;

private:
    using Key = std::pair<QString, std::pair<double, double>>;
    static Key key(QStringView name, double rx, double tx);

    /// Calls `find(matches)` with a test of a channel, first for its name as it is and then for its name
    /// without leading blanks, and gives the first row found.
    int firstMatch(const ChannelRef& wanted, auto find) const;

    const DataSet& m_data;
    bool m_sameName;
    NameIndex m_byName;
    FirstRows<Key> m_byFrequencies;
};

/// Finds a contact by its name and, as far as they are given, its call type and its ID.
class ContactIndex {
public:
    explicit ContactIndex(const DataSet& data);

    /// A negative `type` accepts any. -1 when there is no such contact.
    int find(const QString& name, int type, std::optional<std::int32_t> id) const;

private:
    using Key = std::pair<QString, std::pair<int, qint64>>;
    static Key key(QStringView name, int type, std::optional<std::int32_t> id);

    FirstRows<Key> m_rows;
};

} // namespace radio::csv

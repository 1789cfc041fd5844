#pragma once

#include "csv/reference_names.h"

#include <QHash>

#include <map>

// Finding rows by the names that references carry. Only used records count, names are compared exactly as
// the fields of the records keep them, and of equal records the first wins.

namespace radio::csv {

/// A name as a field of `bytes` keeps it in the code page in use, read as every reader reads a field: cut
/// between characters, then without its trailing blanks. `blanks` of the bytes are taken by leading blanks
/// that the field holds before the name.
QStringView keptName(QStringView name, int bytes, qsizetype blanks = 0);

/// Whether a record's name, stored in a field of `bytes`, is `name` once both are without their leading
/// blanks, the reference cut as that field cut it.
bool isKeptNameWithoutBlanks(QStringView stored, QStringView name, int bytes);

/// An import reads a name without its leading blanks, so a record whose name has them is found by the name
/// without them too, and a name that has them finds the record without them; a record whose name is the
/// same with its blanks comes first. A name is looked up as the field of the records keeps it, so that a
/// reference finds the record whose name the import cut from the same text.
template <typename Key>
class FirstRows {
public:
    /// `bytes`: what the field of the names keeps.
    explicit FirstRows(int bytes) : m_bytes(bytes) {}

    /// `key(name)` makes the key of a name.
    void insert(QStringView name, int row, auto key)
    {
        const QStringView stored = RTrimToNull(name);
        keepFirst(m_exact, key(stored), row);
        const QStringView trimmed = TrimToNull(name);
        if (const qsizetype blanks = stored.size() - trimmed.size(); blanks > 0)
            keepFirst(m_lostBlanks[blanks], key(trimmed), row);
    }

    /// -1 for none. With `blanksCount` false, only the names without their leading blanks are compared.
    int find(QStringView name, auto key, bool blanksCount = true) const
    {
        if (blanksCount) {
            if (const auto exact = m_exact.constFind(key(keptName(name, m_bytes))); exact != m_exact.cend())
                return *exact;
        }
        const QStringView trimmed = TrimToNull(name);
        int first = m_exact.value(key(keptName(trimmed, m_bytes)), -1);
        // The blanks of a record took bytes of its field, which its name without them could not take.
        for (const auto& [blanks, rows] : m_lostBlanks) {
            const int row = rows.value(key(keptName(trimmed, m_bytes, blanks)), -1);
            if (row >= 0 && (first < 0 || row < first))
                first = row;
        }
        return first;
    }

private:
    static void keepFirst(QHash<Key, int>& rows, const Key& key, int row)
    {
        if (!rows.contains(key))
            rows.insert(key, row);
    }

    int m_bytes;
    QHash<Key, int> m_exact;
    // The names with leading blanks, by how many they are, then by the name without them.
    std::map<qsizetype, QHash<Key, int>> m_lostBlanks;
};

/// The rows of one list by name.
class NameIndex {
public:
    /// Whether a name with leading blanks finds first the record with the same blanks, or any whose name
    /// is the same without them.
    enum class Blanks { LeadingCount, Ignored };

    template <typename List, int N>
    NameIndex(const List& list, FixedText<N> List::value_type::*name, Blanks blanks = Blanks::LeadingCount)
        : m_blanks(blanks), m_rows(N)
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

    /// Whether the channel is the one of that name, leading blanks aside, as this index finds it.
    static bool hasName(const CHData& channel, QStringView name)
    {
        return isKeptNameWithoutBlanks(channel.Name.view(), name, NameBytes);
    }

    /// Searches only the channels that `admits`.
    int findAdmitted(const ChannelRef& wanted, bool (*admits)(const CHData&)) const;
    int firstAdmitted(bool (*admits)(const CHData&)) const;

private:
    static constexpr int NameBytes = decltype(CHData::Name)::capacity;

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

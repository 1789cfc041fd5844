#pragma once

#include "csv/reference_names.h"

#include <QHash>

// Finding rows by the names that references carry. Only used records count, names are compared exactly, and
// of equal records the first wins.

namespace radio::csv {

/// The rows of one list by name.
class NameIndex {
public:
    enum class Blanks { LeadingCount, Ignored };

    template <typename List, typename Name>
    NameIndex(const List& list, Name List::value_type::*name, Blanks blanks = Blanks::LeadingCount)
        : m_blanks(blanks)
    {
        list.forEachUsed([&](int row, const auto& record) {
            if (const QString text = key((record.*name).view()); !m_rows.contains(text))
                m_rows.insert(text, row);
        });
    }

    int find(QStringView name, int fallback = -1) const { return m_rows.value(key(name), fallback); }

private:
    QString key(QStringView name) const
    {
        return (m_blanks == Blanks::Ignored ? TrimToNull(name) : RTrimToNull(name)).toString();
    }

    Blanks m_blanks;
    QHash<QString, int> m_rows;
};

/// Finds a channel by its name and, where channels may share one and the reference has them, its frequencies,
/// which match when they agree to 10 Hz. A search that finds nothing gives -1.
class ChannelIndex {
public:
    ChannelIndex(const DataSet& data, bool sameName,
                 NameIndex::Blanks blanks = NameIndex::Blanks::LeadingCount);

    bool usesFrequencies(const ChannelRef& wanted) const { return m_sameName && wanted.rx && wanted.tx; }

    int find(const ChannelRef& wanted) const;
    int findAmong(std::span<const std::int16_t> rows, const ChannelRef& wanted) const;

    /// Searches only the channels that `admits`.
    int findAdmitted(const ChannelRef& wanted, bool (*admits)(const CHData&)) const;
    int firstAdmitted(bool (*admits)(const CHData&)) const;

private:
    using Key = std::pair<QString, std::pair<double, double>>;
    static Key key(QStringView name, double rx, double tx);

    bool matches(const CHData& channel, const ChannelRef& wanted) const;

    const DataSet& m_data;
    bool m_sameName;
    NameIndex m_byName;
    QHash<Key, int> m_byFrequencies;
};

/// Finds a contact by its name and, as far as they are given, its call type and its ID.
class ContactIndex {
public:
    explicit ContactIndex(const DataSet& data);

    /// A negative `type` accepts any. -1 when there is no such contact.
    int find(const QString& name, int type, std::optional<std::int32_t> id) const;

private:
    using Key = std::pair<QString, std::pair<int, qint64>>;
    static Key key(const QString& name, int type, std::optional<std::int32_t> id);

    QHash<Key, int> m_rows;
};

} // namespace radio::csv

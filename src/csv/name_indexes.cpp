/*
 * Turns the names in references into rows, through hash maps filled once in the constructors and
 * through scans where only some channels may match. Each wanted name is first cut by keptName(),
 * so a long reference still meets a record whose field cut the same text. The maps are snapshots
 * that miss later edits, while the scans read the DataSet, which must therefore outlive a
 * ChannelIndex.
 */
#include "csv/name_indexes.h"

#include "model/frequencies.h"

#include <cmath>

namespace radio::csv {

QStringView keptName(QStringView name, int bytes, qsizetype blanks)
{
    // With 16 bytes and 2 blanks, 14 bytes are left for the name; more blanks than bytes leave
    // none, not a negative size.
    return RTrimToNull(ansiCodePage().fitting(name, std::max<qsizetype>(bytes - blanks, 0)));
}

bool isKeptNameWithoutBlanks(QStringView stored, QStringView name, int bytes)
{
    const QStringView trimmed = TrimToNull(stored);
    // The difference in length is the number of leading blanks: a stored "  AB" gives 4 - 2 = 2.
    return trimmed == keptName(TrimToNull(name), bytes, RTrimToNull(stored).size() - trimmed.size());
}

ChannelIndex::ChannelIndex(const DataSet& data, bool sameName, NameIndex::Blanks blanks)
    : m_data(data), m_sameName(sameName), m_byName(data.ChannelDadas, &CHData::Name, blanks),
      m_byFrequencies(NameBytes)
{
    data.ChannelDadas.forEachUsed([this](int row, const CHData& channel) {
        // insert() may ask for two keys, with and without leading blanks, so the frequencies are
        // added by a function.
        m_byFrequencies.insert(channel.Name.view(), row, [&](QStringView name) {
            return key(name, channel.RX_Fre, txFrequency(channel));
        });
    });
}

ChannelIndex::Key ChannelIndex::key(QStringView name, double rx, double tx)
{
    // Values that round to the same unit become one key, so doubles can be compared and hashed
    // exactly.
    return {name.toString(), {std::round(rx * UnitsPerMHz), std::round(tx * UnitsPerMHz)}};
}

// Scans instead of using the maps, which keep just the first row of each key: that row may be
// outside the rows searched while a later namesake is inside.
int ChannelIndex::firstMatch(const ChannelRef& wanted, auto find) const
{
    const auto ofFrequencies = [&](const CHData& channel) {
        return !usesFrequencies(wanted) || key({}, channel.RX_Fre, txFrequency(channel)) ==
                                               key({}, wanted.rx.value_or(0), wanted.tx.value_or(0));
    };
    const QStringView kept = keptName(wanted.name, NameBytes);
    const int exact =
        find([&](const CHData& channel) { return channel.Name.view() == kept && ofFrequencies(channel); });
    if (exact >= 0)
        return exact;
    // A second pass, so that an exact name in a later row still beats an earlier one that differs
    // in its leading blanks.
    return find(
        [&](const CHData& channel) { return hasName(channel, wanted.name) && ofFrequencies(channel); });
}

int ChannelIndex::find(const ChannelRef& wanted) const
{
    if (!usesFrequencies(wanted))
        return m_byName.find(wanted.name);
    const double rx = wanted.rx.value_or(0);
    const double tx = wanted.tx.value_or(0);
    const auto withFrequencies = [&](QStringView name) { return key(name, rx, tx); };
    // Without two positive frequencies nothing is found; the name alone does not count here.
    return rx > 0 && tx > 0 ? m_byFrequencies.find(wanted.name, withFrequencies) : -1;
}

int ChannelIndex::findAmong(std::span<const std::int16_t> rows, const ChannelRef& wanted) const
{
    return firstMatch(wanted, [&](auto matches) {
        const auto found = std::ranges::find_if(rows, [&](int row) {
            const CHData* channel = m_data.ChannelDadas.used(row);
            return channel && matches(*channel);
        });
        // The row itself, not its place in `rows`, whose order decides between equal matches.
        return found == rows.end() ? -1 : *found;
    });
}

int ChannelIndex::findAdmitted(const ChannelRef& wanted, bool (*admits)(const CHData&)) const
{
    return firstMatch(wanted, [&](auto matches) {
        return m_data.ChannelDadas.findUsed(
            [&](int, const CHData& channel) { return admits(channel) && matches(channel); });
    });
}

int ChannelIndex::firstAdmitted(bool (*admits)(const CHData&)) const
{
    return m_data.ChannelDadas.findUsed([&](int, const CHData& channel) { return admits(channel); });
}

ContactIndex::ContactIndex(const DataSet& data) : m_rows(decltype(ContactData::Name)::capacity)
{
    data.Contacts.forEachUsed([this](int row, const ContactData& contact) {
        // Four keys for each contact: type 1 with ID 5 is stored as (1, 5), (1, any), (Unknown, 5)
        // and (Unknown, any), so one lookup serves a reference that lacks either.
        for (const int type : {int{contact.Call_Type}, Unknown}) {
            for (const std::optional<std::int32_t> id :
                 {std::optional(contact.Code), std::optional<std::int32_t>()})
                m_rows.insert(contact.Name.view(), row,
                              [&](QStringView name) { return key(name, type, id); });
        }
    });
}

ContactIndex::Key ContactIndex::key(QStringView name, int type, std::optional<std::int32_t> id)
{
    // Lies outside the 32-bit range, so no real ID can equal it.
    constexpr qint64 AnyID = std::numeric_limits<qint64>::max();
    return {name.toString(), {std::max(type, Unknown), id ? *id : AnyID}};
}

int ContactIndex::find(const QString& name, int type, std::optional<std::int32_t> id) const
{
    return m_rows.find(name, [&](QStringView trimmed) { return key(trimmed, type, id); });
}

} // namespace radio::csv

#include "csv/name_indexes.h"

#include "model/frequencies.h"

#include <cmath>

namespace radio::csv {

ChannelIndex::ChannelIndex(const DataSet& data, bool sameName, NameIndex::Blanks blanks)
    : m_data(data), m_sameName(sameName), m_byName(data.ChannelDadas, &CHData::Name, blanks)
{
    data.ChannelDadas.forEachUsed([this](int row, const CHData& channel) {
        const Key own = key(channel.Name.view(), channel.RX_Fre, txFrequency(channel));
        if (!m_byFrequencies.contains(own))
            m_byFrequencies.insert(own, row);
    });
}

ChannelIndex::Key ChannelIndex::key(QStringView name, double rx, double tx)
{
    return {name.toString(), {std::round(rx * UnitsPerMHz), std::round(tx * UnitsPerMHz)}};
}

bool ChannelIndex::matches(const CHData& channel, const ChannelRef& wanted) const
{
    if (channel.Name != wanted.name)
        return false;
    return !usesFrequencies(wanted) || key({}, channel.RX_Fre, txFrequency(channel)) ==
                                           key({}, wanted.rx.value_or(0), wanted.tx.value_or(0));
}

int ChannelIndex::find(const ChannelRef& wanted) const
{
    if (!usesFrequencies(wanted))
        return m_byName.find(wanted.name);
    const double rx = wanted.rx.value_or(0);
    const double tx = wanted.tx.value_or(0);
    return rx > 0 && tx > 0 ? m_byFrequencies.value(key(wanted.name, rx, tx), -1) : -1;
}

int ChannelIndex::findAmong(std::span<const std::int16_t> rows, const ChannelRef& wanted) const
{
    const auto found = std::ranges::find_if(rows, [&](int row) {
        const CHData* channel = m_data.ChannelDadas.used(row);
        return channel && matches(*channel, wanted);
    });
    return found == rows.end() ? -1 : *found;
}

int ChannelIndex::findAdmitted(const ChannelRef& wanted, bool (*admits)(const CHData&)) const
{
    return m_data.ChannelDadas.findUsed(
        [&](int, const CHData& channel) { return admits(channel) && matches(channel, wanted); });
}

int ChannelIndex::firstAdmitted(bool (*admits)(const CHData&)) const
{
    return m_data.ChannelDadas.findUsed([&](int, const CHData& channel) { return admits(channel); });
}

ContactIndex::ContactIndex(const DataSet& data)
{
    data.Contacts.forEachUsed([this](int row, const ContactData& contact) {
        const QString name = contact.Name.text();
        for (const int type : {int{contact.Call_Type}, Unknown}) {
            for (const Key& own : {key(name, type, contact.Code), key(name, type, std::nullopt)}) {
                if (!m_rows.contains(own))
                    m_rows.insert(own, row);
            }
        }
    });
}

ContactIndex::Key ContactIndex::key(const QString& name, int type, std::optional<std::int32_t> id)
{
    constexpr qint64 AnyID = std::numeric_limits<qint64>::max();
    return {name, {std::max(type, Unknown), id ? *id : AnyID}};
}

int ContactIndex::find(const QString& name, int type, std::optional<std::int32_t> id) const
{
    return m_rows.value(key(name, type, id), -1);
}

} // namespace radio::csv

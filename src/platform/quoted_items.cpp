#include "platform/quoted_items.h"

#include <algorithm>

namespace radio {

std::optional<QByteArrayView> ItemReader::next()
{
    while (m_rest.startsWith(' '))
        m_rest = m_rest.sliced(1);
    if (m_rest.isEmpty())
        return std::nullopt;

    if (m_rest.startsWith('"')) {
        const QByteArrayView item(m_rest.begin() + 1, std::find(m_rest.begin() + 1, m_rest.end(), '"'));
        m_rest = QByteArrayView(item.end(), m_rest.end());
        takeThroughSeparator();
        return item;
    }
    QByteArrayView item = takeThroughSeparator();
    while (item.endsWith(' '))
        item.chop(1);
    return item;
}

QByteArrayView ItemReader::takeThroughSeparator()
{
    const auto separator = std::ranges::find_if(m_rest, [this](char byte) {
        return byte == ',' || byte == '\r' || (byte == '\n' && m_lineFeed == LoneLineFeed::EndsItem);
    });
    const QByteArrayView taken(m_rest.begin(), separator);
    m_endedLine = separator == m_rest.end() || *separator != ',';
    m_rest = m_rest.sliced(taken.size());
    if (!m_rest.isEmpty())
        m_rest = m_rest.sliced(m_rest.startsWith("\r\n") ? 2 : 1);
    return taken;
}

} // namespace radio

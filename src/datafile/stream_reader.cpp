#include "datafile/stream_reader.h"

#include "datafile/packed_contacts.h"

namespace radio::datafile {
namespace {

QByteArrayView beforeNul(QByteArrayView bytes)
{
    return {bytes.begin(), std::ranges::find(bytes, '\0')};
}

} // namespace

QByteArrayView StreamReader::take(qsizetype count)
{
    if (!require(count <= m_rest.size()))
        return {};
    const QByteArrayView taken = m_rest.first(count);
    m_rest = m_rest.sliced(count);
    return taken;
}

std::int32_t StreamReader::number(int width)
{
    std::uint32_t value = 0;
    for (const char byte : take(width) | std::views::reverse)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<std::int32_t>(value);
}

QString StreamReader::terminatedText(int maxBytes)
{
    const QByteArrayView window = m_rest.first(std::min<qsizetype>(maxBytes, m_rest.size()));
    return decoded(take(std::min<qsizetype>(beforeNul(window).size() + 1, maxBytes)));
}

QString StreamReader::decoded(QByteArrayView bytes)
{
    // With the NUL behind them, blanks at the end of the text do not count as padding.
    return ansiCodePage().decode(beforeNul(bytes)) + QChar::Null;
}

void StreamReader::contactBlock(auto& table, qsizetype length)
{
    ContactUnpacker block(take(length));
    ContactData contact;
    for (int count = 0; count < table.size() && block.next(contact); ++count) {
        if (!require(table.contains(contact.ID - 1)))
            return;
        table.edit(contact.ID - 1) = contact;
    }
}

void StreamReader::contacts(DataSet& data)
{
    contactBlock(data.Contacts, number(BlockLengthWidth));
}

void StreamReader::contactDatabase(DataSet& data)
{
    // Only the low bytes of the length are stored. All later sections together are far smaller than one turn
    // of that field, so every whole turn that fits in the rest of the stream belongs to the block.
    constexpr qsizetype Turn = qsizetype(1) << 8 * BlockLengthWidth;
    const qsizetype stored = number(BlockLengthWidth);
    contactBlock(data.RX_Contacts, stored + (m_rest.size() - stored) / Turn * Turn);
}

void StreamReader::friends(DataSet& data)
{
    for (int count = number(FriendCountWidth); count > 0; --count) {
        const int row = number(FriendRowWidth);
        if (!require(data.RX_Contacts.contains(row)))
            return;
        if (data.RX_Contacts.used(row))
            data.RX_Contacts.edit(row).MyFriend = 1;
    }
}

} // namespace radio::datafile

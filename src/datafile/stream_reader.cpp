#include "datafile/stream_reader.h"

#include "datafile/packed_contacts.h"
#include "model/list_checks.h"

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

std::uint32_t StreamReader::number(int width)
{
    std::uint32_t value = 0;
    for (const char byte : take(width) | std::views::reverse)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

void StreamReader::refuse(const QString& value)
{
    if (m_ok)
        m_unfit = UnfitValue{place(), value};
    m_ok = false;
}

void StreamReader::changed(ChangedValue::Kind kind, const QString& value, const QString& stored)
{
    if (m_ok)
        m_changes.push_back({kind, place(), value, stored});
}

QString StreamReader::terminatedText(int maxBytes)
{
    const QByteArrayView window = m_rest.first(std::min<qsizetype>(maxBytes, m_rest.size()));
    const qsizetype textSize = beforeNul(window).size();
    return decoded(beforeNul(take(std::min<qsizetype>(textSize + 1, maxBytes))), textSize == maxBytes);
}

QString StreamReader::fixedField(int width)
{
    const QByteArrayView bytes = take(width);
    const QByteArrayView text = beforeNul(bytes);
    m_paddingClear = std::ranges::all_of(bytes.sliced(text.size()), [](char byte) { return byte == 0; });
    return decoded(text, text.size() == width);
}

QString StreamReader::decoded(QByteArrayView bytes, bool fillsField)
{
    // Another code page may have written it, or a writer that cut texts by bytes may have left the first byte
    // of a character at the end of a full field. A save stores what is kept here.
    const CodePage::NearText near = ansiCodePage().decodeNear(bytes, fillsField);
    if (near.change != CodePage::NearText::Same)
        m_textChange = textChange(near.change);
    // With the NUL behind them, blanks at the end of the text do not count as padding.
    return near.text + QChar::Null;
}

void StreamReader::contactBlock(auto& table, qsizetype length)
{
    ContactUnpacker block(take(length));
    ContactData contact;
    int previous = 0;
    for (int count = 0; count < table.size() && block.next(contact); ++count) {
        if (!require(contact.ID > previous && table.contains(contact.ID - 1)))
            return;
        previous = contact.ID;
        // A contact is taken only as StreamWriter would pack it again: no character above its range, no
        // blanks at the end of a text, no text longer than its field, no bits set in its padding.
        if (const auto& misfit = block.misfit()) {
            atRow(contact.ID - 1);
            if (misfit->text >= 0)
                named(field::ContactTexts.at(misfit->text));
            refuse(misfit->value);
            return;
        }
        table.edit(contact.ID - 1) = contact;
    }
    require(block.endsCleanly());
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
    // Only used private calls are friends, each once and in order.
    int previous = -1;
    for (int count = number(FriendCountWidth); count > 0; --count) {
        const int row = number(FriendRowWidth);
        if (!require(row > previous && data.RX_Contacts.contains(row) && data.RX_Contacts.used(row)))
            return;
        previous = row;
        data.RX_Contacts.edit(row).MyFriend = 1;
        if (!require(isFriend(data.RX_Contacts[row])))
            return;
    }
}

} // namespace radio::datafile

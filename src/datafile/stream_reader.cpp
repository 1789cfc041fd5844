#include "datafile/stream_reader.h"

#include "datafile/packed_contacts.h"
#include "model/list_checks.h"

namespace radio::datafile {
namespace {

constexpr TextId StreamEnds = T(111170, "%1: the stream ends inside what begins at byte %2 of the file");
constexpr TextId RowOutside =
    T(111171, "%1: the entry at byte %2 of the file stands in row %3, and the list has %4 rows");
constexpr TextId RowOrder =
    T(111172, "%1: the entry at byte %2 of the file stands in row %3, after row %4, which no…");
constexpr TextId BlockEnd =
    T(111175, "%1: the block does not end in one filler byte behind its contacts, at byte %2…");
constexpr TextId NoFriend =
    T(111176, "%1: the entry at byte %2 of the file names row %3 of the contact database, which…");
constexpr TextId StreamGoesOn =
    T(111177, "The stream goes on after its last section, from byte %1 to byte %2 of the file");

QByteArrayView beforeNul(QByteArrayView bytes)
{
    return {bytes.begin(), std::ranges::find(bytes, '\0')};
}

} // namespace

void StreamReader::damaged(const QString& cause)
{
    if (m_ok)
        m_damage = cause;
    m_ok = false;
}

bool StreamReader::inOrder(int row, int previous, qsizetype rows, qsizetype entryOffset)
{
    if (!m_ok)
        return false;
    if (row < 0 || row >= rows)
        damaged(GetLangText(RowOutside).arg(describe(place())).arg(entryOffset).arg(row + 1).arg(rows));
    else if (row <= previous)
        damaged(GetLangText(RowOrder).arg(describe(place())).arg(entryOffset).arg(row + 1).arg(previous + 1));
    return m_ok;
}

void StreamReader::endOfStream()
{
    if (!m_rest.isEmpty())
        damaged(GetLangText(StreamGoesOn).arg(offset()).arg(StreamOffset + m_size - 1));
}

QByteArrayView StreamReader::take(qsizetype count)
{
    if (!m_ok)
        return {};
    if (count > m_rest.size()) {
        damaged(GetLangText(StreamEnds).arg(describe(place())).arg(offset()));
        return {};
    }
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
    const qsizetype blockOffset = offset();
    ContactUnpacker block(take(length));
    ContactData contact;
    int previous = 0;
    for (int count = 0; count < table.size(); ++count) {
        const qsizetype contactOffset = blockOffset + block.offset();
        if (!block.next(contact))
            break;
        if (!inOrder(contact.ID - 1, previous - 1, table.size(), contactOffset))
            return;
        previous = contact.ID;
        // A contact is taken only as StreamWriter would pack it again: no character above its range, no
        // blanks at the end of a text, no text longer than its field, no bits set in its padding.
        if (!block.misfits().empty()) {
            const ContactMisfit& misfit = block.misfits().front();
            atRow(contact.ID - 1);
            if (misfit.field)
                named(*misfit.field);
            refuse(misfit.value);
            return;
        }
        table.edit(contact.ID - 1) = contact;
    }
    if (m_ok && !block.endsCleanly())
        damaged(GetLangText(BlockEnd).arg(describe(place())).arg(blockOffset + block.offset()));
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
    for (int count = number(FriendCountWidth); count > 0 && m_ok; --count) {
        const qsizetype entryOffset = offset();
        const int row = number(FriendRowWidth);
        if (!m_ok)
            return;
        if (row <= previous) {
            inOrder(row, previous, data.RX_Contacts.size(), entryOffset);
            return;
        }
        previous = row;
        if (data.RX_Contacts.contains(row) && data.RX_Contacts.used(row)) {
            data.RX_Contacts.edit(row).MyFriend = 1;
            if (isFriend(data.RX_Contacts[row]))
                continue;
        }
        damaged(GetLangText(NoFriend).arg(describe(place())).arg(entryOffset).arg(row + 1));
    }
}

} // namespace radio::datafile

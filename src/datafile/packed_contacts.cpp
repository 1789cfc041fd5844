#include "datafile/packed_contacts.h"

#include "model/field_captions.h"

namespace radio::datafile {
namespace {

// The head and the texts are one run of bits, the least significant first.
constexpr int CodeBits = 24;
constexpr int NumberBits = 20;
constexpr int CallTypeBits = 2;
constexpr int RingBits = 2;
constexpr int CharacterBits = 7;

constexpr char16_t LastCharacter = 126;
constexpr int MaxPackedSize = 88;

/// A character as a packed block holds it: one above code 126 as "?".
char16_t packedCharacter(QChar character)
{
    return character.unicode() <= LastCharacter ? character.unicode() : u'?';
}

/// A blank at the end of a text lasts in its field only while a NUL stands behind it, and any text taken from
/// the field without that NUL loses it; so a reader of packed blocks takes no such text.
bool endsInBlank(QStringView text)
{
    return !text.isEmpty() && text.back() == u' ';
}

constexpr std::uint32_t lowBits(std::uint64_t value, int count)
{
    return value & ((1U << count) - 1);
}

class BitWriter {
public:
    void put(std::uint32_t value, int bits)
    {
        m_pending |= lowBits(value, bits) << m_pendingBits;
        for (m_pendingBits += bits; m_pendingBits >= 8; m_pendingBits -= 8, m_pending >>= 8)
            m_bytes[m_size++] = static_cast<std::uint8_t>(m_pending);
    }

    /// Pads to a whole byte.
    void appendTo(QByteArray& block)
    {
        put(0, (8 - m_pendingBits) % 8);
        block.append(QByteArrayView(m_bytes.data(), m_size));
    }

private:
    Bytes<MaxPackedSize> m_bytes;
    int m_size = 0;
    std::uint32_t m_pending = 0;
    int m_pendingBits = 0;
};

/// Past the end it reads zeros, which end every text.
class BitReader {
public:
    explicit BitReader(QByteArrayView bytes) : m_bytes(bytes) {}

    /// More than there are, once it has read past the end.
    qsizetype bytesUsed() const { return m_used; }

    std::int32_t get(int bits)
    {
        for (; m_pendingBits < bits; m_pendingBits += 8, ++m_used) {
            if (m_used < m_bytes.size())
                m_pending |= static_cast<std::uint8_t>(m_bytes[m_used]) << m_pendingBits;
        }
        const std::uint32_t value = lowBits(m_pending, bits);
        m_pending >>= bits;
        m_pendingBits -= bits;
        return static_cast<std::int32_t>(value);
    }

    /// Whether the bits that pad the last byte read are all 0.
    bool paddingIsClear() const { return lowBits(m_pending, m_pendingBits) == 0; }

private:
    QByteArrayView m_bytes;
    qsizetype m_used = 0;
    std::uint32_t m_pending = 0;
    int m_pendingBits = 0;
};

/// Returns the text as stored when packing the field would not give the same codes again: it does not hold
/// them all, one is above the range, or a blank ends the text.
template <int N>
std::optional<QString> unpackText(BitReader& bits, FixedText<N>& field)
{
    std::array<char16_t, N> characters{};
    int size = 0;
    bool fits = true;
    QString stored; // only once it does not fit
    while (const auto character = static_cast<char16_t>(bits.get(CharacterBits))) {
        const bool fitsHere = size < N && character <= LastCharacter;
        if (fits && !fitsHere)
            stored = QString(reinterpret_cast<const QChar*>(characters.data()), size);
        fits = fits && fitsHere;
        if (!fits)
            stored += QChar(character);
        if (size < N)
            characters[size++] = character;
    }
    field = QStringView(characters.data(), N);
    if (!fits)
        return stored;
    const QStringView text(characters.data(), size);
    return endsInBlank(text) ? std::optional(text.toString()) : std::nullopt;
}

} // namespace

std::vector<ContactMisfit> leaveOutEndBlanks(ContactData& contact)
{
    std::vector<ContactMisfit> changed;
    forEachContactText(contact, [&](auto& field, TextId name) {
        QStringView text = field.view();
        if (!endsInBlank(text))
            return;
        const QString stored = text.toString();
        while (endsInBlank(text))
            text.chop(1);
        field = text;
        changed.push_back({name, stored, field.text()});
    });
    return changed;
}

void packContact(const ContactData& contact, int number, QByteArray& block, ContactLosses& losses)
{
    BitWriter bits;
    bits.put(contact.Code, CodeBits);
    bits.put(number, NumberBits);
    bits.put(contact.Call_Type, CallTypeBits);
    bits.put(contact.Ring, RingBits);
    forEachContactText(contact, [&](const auto& field, TextId) {
        bool lostCharacters = false;
        for (const QChar character : field.view()) {
            const char16_t packed = packedCharacter(character);
            lostCharacters |= packed != character.unicode();
            bits.put(packed, CharacterBits);
        }
        bits.put(0, CharacterBits);
        losses.characters += lostCharacters;
    });
    bits.appendTo(block);
    losses.codes += contact.Code > AllCallId;
}

QString packedText(QStringView text)
{
    QString packed = text.toString();
    for (QChar& character : packed)
        character = packedCharacter(character);
    return packed;
}

ContactUnpacker::ContactUnpacker(QByteArrayView block)
    : m_rest(block.isEmpty() ? block : block.chopped(1)), m_size(m_rest.size()),
      m_hasFiller(!block.isEmpty()), m_filler(block.isEmpty() ? '\0' : block.back())
{
}

bool ContactUnpacker::endsCleanly() const
{
    // Behind an empty list a writer may have left any byte.
    return m_rest.isEmpty() && m_hasFiller && (m_filler == '\0' || m_last.isEmpty());
}

bool ContactUnpacker::next(ContactData& contact)
{
    BitReader bits(m_rest);
    contact = {.Valid = 1};
    contact.Code = bits.get(CodeBits);
    contact.ID = bits.get(NumberBits);
    contact.Call_Type = static_cast<std::int16_t>(bits.get(CallTypeBits));
    contact.Ring = static_cast<std::int16_t>(bits.get(RingBits));
    m_misfits.clear();
    forEachContactText(contact, [&](auto& field, TextId name) {
        if (std::optional<QString> stored = unpackText(bits, field))
            m_misfits.push_back({name, std::move(*stored), field.text()});
    });
    if (!bits.paddingIsClear())
        m_misfits.push_back({});
    if (bits.bytesUsed() > m_rest.size())
        return false;
    m_last = m_rest.first(bits.bytesUsed());
    m_rest = m_rest.sliced(bits.bytesUsed());
    return true;
}

} // namespace radio::datafile

/*
 * Converts text between UTF-16 and a numbered Windows code page. Encoding, counting and fitting
 * all work from one code per UTF-16 unit, which lookUp finds with the converters and remembers in
 * a table, so their byte counts agree. The pages live in one static map, and the ANSI page is a
 * pointer into it.
 */
#include "platform/code_page.h"

#include "platform/system_locale.h"

#include <algorithm>
#include <map>

namespace radio {
namespace {

const CodePage* chosenAnsiCodePage = nullptr;

QByteArray converterName(int number)
{
    return "windows-" + QByteArray::number(number);
}

int width(std::uint16_t code)
{
    return code > 0xFF ? 2 : 1;
}

} // namespace

CodePage::CodePage(int number)
    : m_number(number), m_encoder(converterName(number).constData()),
      m_decoder(converterName(number).constData())
{
    // Both converters are replaced together, so that encoding and decoding stay each other's
    // inverse.
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        m_encoder = QStringEncoder(QStringConverter::Latin1);
        m_decoder = QStringDecoder(QStringConverter::Latin1);
    }
}

const CodePage& CodePage::numbered(int number)
{
    static std::map<int, CodePage> pages;
    if (!pages.contains(number))
        pages.emplace(number, CodePage(number));
    // Map nodes never move, so references handed out earlier survive the adding of further pages.
    return pages.at(number);
}

std::uint16_t CodePage::lookUp(char16_t character) const
{
    if (m_codes.empty())
        m_codes.resize(0x10000);
    // Zero means not looked up yet; U+0000 itself encodes to zero and is simply looked up again.
    std::uint16_t& known = m_codes[character];
    if (known != 0)
        return known;

    // The converters differ in what they give for a character they lack, so only a round trip tells.
    const QString text(QChar{character});
    m_encoder.resetState();
    const QByteArray bytes = m_encoder(text);
    // Half of a surrogate pair fails the round trip too, so a character beyond the basic plane
    // becomes two question marks.
    if (bytes.size() > 2 || decode(bytes) != text)
        return known = '?';
    // The first byte ends up high: C4 E3 becomes 0xC4E3, which width() counts as two bytes.
    for (const char byte : bytes)
        known = known << 8 | static_cast<std::uint8_t>(byte);
    return known;
}

QByteArray CodePage::encode(QStringView text) const
{
    QByteArray bytes;
    encodeAppending(text, bytes);
    return bytes;
}

void CodePage::encodeAppending(QStringView text, QByteArray& bytes) const
{
    const qsizetype start = bytes.size();
    // The loop below writes without a bounds check and relies on byteCount() using the same codes.
    bytes.resize(start + byteCount(text));
    char* out = bytes.data() + start;
    for (const QChar character : text) {
        const std::uint16_t value = code(character.unicode());
        if (width(value) == 2)
            *out++ = static_cast<char>(value >> 8);
        *out++ = static_cast<char>(value);
    }
}

QString CodePage::decode(QByteArrayView bytes) const
{
    if (std::ranges::all_of(bytes, [](char byte) { return (byte & 0x80) == 0; }))
        return QString::fromLatin1(bytes);
    // A lead byte left over from an earlier call would otherwise join the first byte of this one.
    m_decoder.resetState();
    return m_decoder(bytes);
}

// In code page 936 the bytes C4 E3 41 C4 give one Chinese character, then "A". The pair 41 C4 also
// decodes to "A" but encodes back to 41 alone, so only the single byte is accepted. The last C4 is
// dropped as a cut character if fillsField is set, else it becomes "?".
CodePage::NearText CodePage::decodeNear(QByteArrayView bytes, bool fillsField) const
{
    NearText near{decode(bytes)};
    if (std::ranges::all_of(bytes, [](char byte) { return (byte & 0x80) == 0; }) ||
        encode(near.text) == bytes)
        return near;
    near.text.clear();
    bool unknown = false;
    bool cut = false;
    for (qsizetype at = 0; at < bytes.size();) {
        // A character of two bytes first, then of one; each only where it gives back the same bytes.
        bool found = false;
        for (const qsizetype size : {2, 1}) {
            if (at + size > bytes.size())
                continue;
            const QByteArrayView character = bytes.sliced(at, size);
            const QString text = decode(character);
            if (text.size() == 1 && text != QChar::ReplacementCharacter && encode(text) == character) {
                near.text += text;
                at += size;
                found = true;
                break;
            }
        }
        if (found)
            continue;
        // A lead byte alone decodes to nothing: the converter waits for the second byte.
        if (fillsField && at + 1 == bytes.size() && decode(bytes.sliced(at)).isEmpty()) {
            cut = true;
            break;
        }
        near.text += u'?';
        unknown = true;
        ++at;
    }
    // Unknown bytes outrank a cut character when both occur.
    near.change = unknown ? NearText::UnknownBytes : cut ? NearText::CutCharacter : NearText::Same;
    return near;
}

qsizetype CodePage::byteCount(QStringView text) const
{
    qsizetype count = 0;
    for (const QChar character : text)
        count += width(code(character.unicode()));
    return count;
}

QStringView CodePage::fitting(QStringView text, qsizetype maxBytes) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With room for 3 bytes, "AB" and a two-byte character leave 2, 1 and -1, so "AB" is
        // returned.
        maxBytes -= width(code(text[i].unicode()));
        // A character beyond the basic plane takes two code units, which stay together.
        if (maxBytes < 0)
            return text.first(i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate() ? i - 1 : i);
    }
    return text;
}

const CodePage& ansiCodePage()
{
    // The system locale decides only if no page was set before the first use.
    if (!chosenAnsiCodePage)
        setAnsiCodePage(ansiCodePageOf(QLocale::system()));
    return *chosenAnsiCodePage;
}

void setAnsiCodePage(int number)
{
    chosenAnsiCodePage = &CodePage::numbered(number);
}

} // namespace radio

#include "codec/image_text.h"

#include "platform/code_page.h"

#include <algorithm>

namespace radio::codec {
namespace {

constexpr char16_t FirstNonAscii = 0x80;

const CodePage& imageCodePage()
{
    return CodePage::numbered(CodePage::SimplifiedChinese);
}

/// RTrimToNull of a text that holds no NUL.
QStringView withoutEndBlanks(QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

} // namespace

std::span<const std::uint8_t> textBytes(std::span<const std::uint8_t> place)
{
    return {place.begin(), std::ranges::find_if(place, endsText)};
}

int SetCommDataByStr(std::span<std::uint8_t> place, QStringView text)
{
    // A text cut to its place may end in blanks, which a read would not give back.
    const QStringView start = text.first(std::min<qsizetype>(text.size(), std::ssize(place)));
    if (std::ranges::all_of(start, [](QChar character) { return character.unicode() < FirstNonAscii; })) {
        const QStringView kept = withoutEndBlanks(start);
        std::ranges::copy(std::span(kept.utf16(), kept.size()), place.begin());
        return static_cast<int>(kept.size());
    }
    const CodePage& page = imageCodePage();
    const QByteArray bytes = page.encode(withoutEndBlanks(page.fitting(text, std::ssize(place))));
    std::ranges::copy(bytes, place.begin());
    return static_cast<int>(bytes.size());
}

ShortText GetStrFromCommData(std::span<const std::uint8_t> place)
{
    const std::span<const std::uint8_t> bytes = textBytes(place);
    ShortText text(std::ssize(bytes));
    if (std::ranges::all_of(bytes, [](int byte) { return byte < FirstNonAscii; })) {
        std::ranges::copy(bytes, text.begin());
    } else {
        const QString decoded = imageCodePage().decode(bytes);
        text.clear();
        text.append(QStringView(decoded).utf16(), decoded.size());
    }
    // The bytes hold no 00h, so RTrimToNull comes down to the blanks at the end.
    while (!text.isEmpty() && text.back() == u' ')
        text.removeLast();
    text.append(u'\0');
    return text;
}

QString ansiCharacters(std::span<const std::uint8_t> bytes)
{
    QString text;
    for (const std::uint8_t& byte : bytes) {
        const QString character = ansiCodePage().decode({&byte, 1});
        text += character.size() == 1 ? character.front() : u'?';
    }
    return text;
}

} // namespace radio::codec

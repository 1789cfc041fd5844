#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdint>
#include <vector>

namespace radio {

/// A Windows code page, in which a character takes one or two bytes. One that it lacks becomes "?".
/// Like the rest of the program, it is for use on one thread.
class CodePage {
public:
    static constexpr int Western = 1252;
    static constexpr int SimplifiedChinese = 936;
    static constexpr int TraditionalChinese = 950;

    static const CodePage& numbered(int number);

    int number() const { return m_number; }

    QByteArray encode(QStringView text) const;
    void encodeAppending(QStringView text, QByteArray& bytes) const;
    QString decode(QByteArrayView bytes) const;

    /// The text of bytes, as near as this code page gives it back as the same bytes.
    struct NearText {
        enum Change {
            Same, // the text gives back the bytes
            CutCharacter, // they fill their field and end in the first byte of a character, which is left out
            UnknownBytes, // another code page wrote them: each byte that stands for no character here is "?"
        };
        QString text;
        Change change = Same;
    };

    /// `fillsField`: nothing ends the bytes but their field, so a writer that cut texts by bytes may have cut
    /// inside a character.
    NearText decodeNear(QByteArrayView bytes, bool fillsField) const;

    qsizetype byteCount(QStringView text) const;

    /// The longest start of `text` that takes at most `maxBytes`; no character is cut in half, neither one
    /// of two bytes nor one of two code units (a surrogate pair, such as an emoji).
    QStringView fitting(QStringView text, qsizetype maxBytes) const;

private:
    explicit CodePage(int number);

    /// The bytes of a character; a lead byte is the high one.
    std::uint16_t code(char16_t character) const { return character < 0x80 ? character : lookUp(character); }
    std::uint16_t lookUp(char16_t character) const;

    int m_number;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
    mutable std::vector<std::uint16_t> m_codes; // by character; 0 = not looked up yet
};

/// The code page of data files, CSV lists and byte limits: that of the system locale unless set.
const CodePage& ansiCodePage();
void setAnsiCodePage(int number);

} // namespace radio

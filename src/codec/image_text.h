#pragma once

#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <span>

// Texts as the radio holds them. Names are in code page 936 whatever the system's is; the texts of the
// settings take one byte a character in the ANSI code page. Both end at a 00h or FFh byte, or with their
// place.

namespace radio::codec {

/// Keeps the usual short text off the heap; a database has millions of them.
using ShortText = QVarLengthArray<char16_t, 64>;

constexpr bool endsText(std::uint8_t byte)
{
    return byte == 0x00 || byte == 0xFF;
}

/// The bytes of a place up to its ending byte.
std::span<const std::uint8_t> textBytes(std::span<const std::uint8_t> place);

/// Writes the whole characters that fit, and nothing after them. Returns the number of bytes.
int SetCommDataByStr(std::span<std::uint8_t> place, QStringView text);

/// The text without the blanks at its end, followed by a NUL.
ShortText GetStrFromCommData(std::span<const std::uint8_t> place);

/// Each byte as one character of the ANSI code page; "?" for half of a two-byte character.
QString ansiCharacters(std::span<const std::uint8_t> bytes);

} // namespace radio::codec

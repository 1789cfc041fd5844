#pragma once

#include "model/text.h"

#include <QString>

#include <algorithm>
#include <array>

namespace radio {

/// The code units of the longest start of `text` that takes at most `maxUnits` and ends with a whole
/// character: a character beyond the basic plane, such as an emoji, takes two, which stay together.
qsizetype wholeCharacters(QStringView text, qsizetype maxUnits);

/// A text field of exactly N characters, held inline so that records copy like plain bytes. A longer text is
/// cut, never inside a surrogate pair, and a shorter one padded with blanks; a field that was never set holds
/// NULs.
template <int N>
class FixedText {
public:
    static constexpr int capacity = N;

    FixedText& operator=(QStringView text)
    {
        const qsizetype kept = wholeCharacters(text, N);
        // The text may be a part of this field.
        std::char_traits<char16_t>::move(m_characters.data(), text.utf16(), kept);
        std::fill(m_characters.begin() + kept, m_characters.end(), u' ');
        return *this;
    }

    void clear() { m_characters = {}; }

    /// The text as every reader takes it: through RTrimToNull.
    QStringView view() const { return RTrimToNull(raw()); }
    QString text() const { return view().toString(); }
    bool isEmpty() const { return view().isEmpty(); }

    /// All N characters, padding included.
    QStringView raw() const { return {m_characters.data(), N}; }

    /// Fields are equal when they read alike, however they are padded.
    bool operator==(const FixedText& other) const
    {
        return m_characters == other.m_characters || view() == other.view();
    }
    bool operator==(QStringView text) const { return view() == text; }

private:
    std::array<char16_t, N> m_characters{};
};

} // namespace radio

#pragma once

#include "csv/line_syntax.h"
#include "model/fixed_text.h"
#include "model/text.h"
#include "platform/language.h"

#include <QStringList>

#include <cmath>

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <variant>

// The cell types. Each is bound to a field, which must outlive it, and works in both directions.

namespace radio::csv {

/// The numbers that a cell may hold, in the units in which it holds them: those that a data file can keep.
struct Bounds {
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    bool rounds = false; // the number is rounded to a whole one before it is compared

    /// Whether a number lies outside, and on which side.
    bool isBelow(double number) const { return compared(number) < min; }
    bool isAbove(double number) const { return compared(number) > max; }

private:
    double compared(double number) const { return rounds ? std::nearbyint(number) : number; }
};

struct Cell {
    std::function<void(LineWriter&)> write;

    /// False when the text does not fit the field, which fails the whole file.
    std::function<bool(QStringView)> read;

    /// Every text of an enumeration. A language must word them differently, or they would not read back.
    QStringList choices;

    /// Whether `read` gets the text with its leading blanks.
    bool keepsBlanks = false;

    /// A number outside these fails `read`, and so the whole file; none for a cell without numbers. They
    /// only say why. A cell of numbers fails a text that is no number too, unless it is empty or one of the
    /// column's words.
    std::optional<Bounds> bounds;

    /// After `read` took `text`: what the field kept of it when that is less or other than the text says, as
    /// of a code with more digits than the field holds or of a tone beyond those that the radio sends;
    /// nothing when it kept all. Null for a cell that keeps all.
    std::function<std::optional<QString>(QStringView text)> cut;

    /// What `cut` tells of: characters that the field left out, or a value that the field cannot take and
    /// replaced, such as a number that it moved to its limit.
    enum class Change { Cut, Replaced };
    Change change = Change::Cut;

    /// Of a text that its field cuts: the bytes that the field keeps in the ANSI code page, as a data file
    /// and the radio keep them, and so as many characters at most. A Chinese character takes two.
    std::optional<qsizetype> width;

    /// Whether the text takes more than `width`.
    bool isTooWide(QStringView text) const
    {
        // No character takes more than two bytes, so most texts need no count.
        return width && (text.size() > *width || (2 * text.size() > *width && IsStrTooLong(text, *width)));
    }

    /// Of a number that its field rounds: the decimals that the field keeps.
    std::optional<int> decimals;

    /// What the field kept of the text that `read` took last, when that is less or other than the text says.
    std::optional<QString> kept(QStringView text) const;

    /// This cell, which holds only numbers from `min` to `max`.
    Cell within(double min, double max) const;

    /// This cell, doing `step` as well with every text that it reads.
    Cell then(std::function<void(QStringView)> step) const;

    /// This cell, which also makes its record used or empty.
    Cell usedUnlessEmpty(std::int16_t& valid) const;
    Cell usedIfNumber(std::int16_t& valid) const;

    /// This cell, for which a text that is no number is a failure, an empty one too.
    Cell onlyNumbers() const;

    /// Whether a whole number is written with a fraction all the same, as minutes are ("07.00").
    bool writesFraction = false;

    /// Whether the cell holds numbers that need not be whole, or is written with a fraction, which a
    /// spreadsheet of a locale with a decimal comma writes with a comma.
    bool takesDecimalComma() const { return (bounds && !bounds->rounds) || writesFraction; }
};

/// The types of the whole-number fields that a cell may be bound to: those that the records' numbers have.
template <typename T>
concept WholeFieldType =
    std::same_as<T, std::uint8_t> || std::same_as<T, std::int16_t> || std::same_as<T, std::int32_t>;

/// A whole-number field of one of the WholeFieldType types.
class WholeField {
public:
    template <WholeFieldType T>
    WholeField(T& field) : m_field(&field)
    {
    }

    /// Stops the build at the field's type, where it would otherwise stop inside the variant.
    template <std::integral T>
    requires(!WholeFieldType<T>) WholeField(T&)
    {
        static_assert(WholeFieldType<T>,
                      "a WholeField is a std::uint8_t, std::int16_t or std::int32_t field");
    }

    std::int64_t value() const;

    /// The range of the field's type.
    double min() const;
    double max() const;

    /// Rounds a half to the even neighbour. False, and no change, when the number does not fit.
    bool assign(double number) const;

private:
    std::variant<std::uint8_t*, std::int16_t*, std::int32_t*> m_field;
};

struct WholeRule {
    int offset = 0; // the cell holds the field's value plus this
    std::optional<int> ifEmpty; // what an empty cell stores; without it the field stays
    double min = std::numeric_limits<double>::lowest(); // of the field, within its type
    double max = std::numeric_limits<double>::max();
};

// A data file keeps every whole number without a sign, in as many bytes as the field has there.
inline constexpr double ByteMax = 255;
inline constexpr double WordMax = 65535;
inline constexpr double ThreeBytesMax = 16777215;
inline constexpr WholeRule InByte{.min = 0, .max = ByteMax};
inline constexpr WholeRule InWord{.min = 0, .max = WordMax};
inline constexpr WholeRule Unsigned{.min = 0};

/// A data file keeps a frequency in MHz as a 32-bit count of 10 Hz steps.
inline constexpr double MaxStoredMegahertz = 21474.83647;

/// A 0-based entry that the cell counts from 1. The lists that such entries name bring them into range after
/// an import.
inline constexpr WholeRule CountedFromOne{.offset = 1, .ifEmpty = 0};

Cell whole(WholeField field, const WholeRule& rule = {});

/// A whole number whose 0 is written as a text, the column's one word.
Cell wholeOrOff(WholeField field, TextId off, const WholeRule& rule = InByte);

/// A DMR ID, any whole number of its 32 bits, which makes its record used when it is a number.
Cell dmrId(std::int32_t& code, std::int16_t& valid);

/// Tenths in the field, one decimal in the cell; the field holds at most `max`.
Cell tenths(WholeField field, std::optional<int> ifEmpty = {}, double max = ByteMax);

/// A real number with so many decimals.
Cell real(double& field, int decimals);

/// A frequency in MHz with five decimals, which a data file keeps from 0 to MaxStoredMegahertz.
Cell frequency(double& field);

/// A title or choice as the language now words it. Lists written while the Traditional Chinese texts used
/// the mainland's terms name their columns and choices in those terms, and read back through this.
QString presentWording(QStringView text);

/// The position of a text among the texts of a column, in the present wording or a former one; nothing for a
/// text that is none of them.
std::optional<int> wordIndex(const QStringList& texts, QStringView text);

/// The reading half of a cell of words, which hands the position of its word to `store`. An empty text
/// leaves the field, and a text that is none of the words fails.
std::function<bool(QStringView)> readWord(const QStringList& texts, std::function<bool(int)> store);

/// An enumeration whose texts are indexed by the value. A value without a text is written as `fallback`.
Cell choice(WholeField field, const QStringList& texts, int fallback = 0);

Cell text(QString& field);

/// A text, cut to the bytes of its field, as the editors hold it; the import names what the field did not
/// keep. A character that the code page lacks is kept, as one byte: a save names it.
template <int N>
Cell text(FixedText<N>& field)
{
    Cell cell{[&field](LineWriter& line) { line.add(field.view()); },
              [&field](QStringView cell) {
                  field = ansiCodePage().fitting(cell, N);
                  return true;
              }};
    cell.width = N;
    return cell;
}

/// The characters of a signalling code, with the field that counts them.
template <int N>
Cell code(FixedText<N>& field, WholeField count)
{
    return text(field).then(
        [count](QStringView cell) { count.assign(ansiCodePage().fitting(cell, N).size()); });
}

/// A field as it is stored: a whole number (in a byte of a data file unless the rule says otherwise), a
/// frequency in MHz with all its significant digits, or a text.
Cell stored(WholeField field, const WholeRule& rule = InByte);
Cell stored(double& field);
Cell stored(float& field);

template <int N>
Cell stored(FixedText<N>& field)
{
    return text(field);
}

/// The reading half of a cell that hands numbers to `store`. An empty text leaves the field, and any other
/// that is no number fails.
std::function<bool(QStringView)> readNumber(std::function<bool(double)> store);

/// Bounds that only say that a cell holds numbers, whole ones or not.
inline constexpr Bounds AnyWholeNumber{.rounds = true};
inline constexpr Bounds AnyNumber{};

} // namespace radio::csv

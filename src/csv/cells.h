#pragma once

#include "csv/line_syntax.h"
#include "model/fixed_text.h"
#include "platform/language.h"

#include <QStringList>

#include <functional>
#include <limits>
#include <optional>
#include <variant>

// The cell types. Each is bound to a field, which must outlive it, and works in both directions.

namespace radio::csv {

struct Cell {
    std::function<void(LineWriter&)> write;

    /// False when the text does not fit the field, which fails the whole file.
    std::function<bool(QStringView)> read;

    /// Every text of an enumeration. A language must word them differently, or they would not read back.
    QStringList choices;

    /// Whether `read` gets the text with its leading blanks.
    bool keepsBlanks = false;

    /// This cell, doing `step` as well with every text that it reads.
    Cell then(std::function<void(QStringView)> step) const;

    /// This cell, which also makes its record used or empty.
    Cell usedUnlessEmpty(std::int16_t& valid) const;
    Cell usedIfNumber(std::int16_t& valid) const;

    /// This cell, for which a text that is no number is a failure.
    Cell onlyNumbers() const;
};

/// A whole-number field of any width.
class WholeField {
public:
    template <std::integral T>
    WholeField(T& field) : m_field(&field)
    {
    }

    std::int64_t value() const;

    /// Rounds a half to the even neighbour. False, and no change, when the number does not fit.
    bool assign(double number) const;

private:
    std::variant<std::uint8_t*, std::int16_t*, std::int32_t*> m_field;
};

struct WholeRule {
    int offset = 0; // the cell holds the field's value plus this
    std::optional<int> noNumber; // what a text that is no number stores; without it the field stays
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
};

/// A 0-based entry that the cell counts from 1.
inline constexpr WholeRule CountedFromOne{.offset = 1, .noNumber = 0};

Cell whole(WholeField field, const WholeRule& rule = {});

/// A whole number whose 0 is written as a text.
Cell wholeOrOff(WholeField field, TextId off);

/// A DMR ID, which makes its record used when it is a number.
Cell dmrId(std::int32_t& code, std::int16_t& valid);

/// Tenths in the field, one decimal in the cell.
Cell tenths(WholeField field, std::optional<int> noNumber = {});

/// A real number with so many decimals.
Cell real(double& field, int decimals);
Cell frequency(double& field);

/// A title or choice as the language now words it. Lists written while the Traditional Chinese texts used
/// the mainland's terms name their columns and choices in those terms, and read back through this.
QString presentWording(QStringView text);

/// An enumeration whose texts are indexed by the value. Unknown values and texts become `fallback`.
Cell choice(WholeField field, const QStringList& texts, int fallback = 0);

Cell text(QString& field);

template <int N>
Cell text(FixedText<N>& field)
{
    return {[&field](LineWriter& line) { line.add(field.view()); },
            [&field](QStringView cell) {
                field = cell;
                return true;
            }};
}

/// The characters of a signalling code, with the field that counts them.
template <int N>
Cell code(FixedText<N>& field, WholeField count)
{
    return text(field).then([count](QStringView cell) { count.assign(std::min<qsizetype>(cell.size(), N)); });
}

/// A field as it is stored: a whole number, a real with all its significant digits, or a text.
Cell stored(WholeField field);
Cell stored(double& field);
Cell stored(float& field);

template <int N>
Cell stored(FixedText<N>& field)
{
    return text(field);
}

/// The reading half of a cell that hands numbers to `store` and ignores any other text.
std::function<bool(QStringView)> readNumber(std::function<bool(double)> store);

} // namespace radio::csv

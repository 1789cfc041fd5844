#include "csv/reference_cells.h"

#include "model/choice_texts.h"
#include "model/frequencies.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio::csv {
namespace {

constexpr QChar Separator = u'|';

QString frequencyText(std::optional<double> frequency)
{
    return frequency && *frequency > 0 ? FreToStr(*frequency) : QString();
}

/// A cell of numbers. `format` makes the text of one, and `parse` sets it from a text or fails.
Cell memberNumbers(MemberNumbers& numbers, int limit, auto format, auto parse)
{
    return {[&numbers, format](LineWriter& line) {
                QStringList pieces;
                if (numbers)
                    std::ranges::transform(*numbers, std::back_inserter(pieces), format);
                line.add(pieces.join(Separator));
            },
            [&numbers, limit, parse](QStringView text) {
                numbers.emplace();
                for (const QStringView piece : text.tokenize(Separator)) {
                    if (!parse(TrimToNull(piece), numbers->emplace_back()))
                        return false;
                }
                return std::ssize(*numbers) - std::ranges::count(*numbers, std::optional<double>()) <= limit;
            }};
}

} // namespace

Cell memberNames(QStringList& names, int limit)
{
    return {[&names](LineWriter& line) { line.add(names.join(Separator)); },
            [&names, limit](QStringView text) {
                names.clear();
                for (const QStringView piece : text.tokenize(Separator))
                    names << TrimToNull(piece).toString();
                return names.size() - names.count(QString()) <= limit;
            }};
}

Cell memberFrequencies(MemberNumbers& frequencies, int limit)
{
    return memberNumbers(frequencies, limit, frequencyText,
                         [](QStringView piece, std::optional<double>& frequency) {
                             frequency = toNumber(piece);
                             return true;
                         });
}

Cell memberIDs(MemberNumbers& ids, int limit)
{
    return memberNumbers(
        ids, limit, [](std::optional<double> id) { return formatFixed(id.value_or(Unknown), 0); },
        [](QStringView piece, std::optional<double>& id) {
            if (!piece.isEmpty())
                id = roundTo<std::int32_t>(toNumber(piece).value_or(Unknown));
            return piece.isEmpty() || id;
        });
}

Cell referredFrequency(std::optional<double>& frequency)
{
    return {[&frequency](LineWriter& line) { line.add(frequencyText(frequency)); },
            [&frequency](QStringView text) {
                frequency = toNumber(text).value_or(Unknown);
                return true;
            }};
}

Cell referredCallType(std::int16_t& type)
{
    const QStringList names = callTypeTexts();
    return {[&type, names](LineWriter& line) { line.add(names.value(type)); },
            [&type, names](QStringView text) {
                type = names.indexOf(text);
                return true;
            },
            names};
}

QString joined(TextId first, TextId second)
{
    return GetLangText(first) + u' ' + GetLangText(second);
}

} // namespace radio::csv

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
Cell memberNumbers(MemberNumbers& numbers, int limit, const Bounds& bounds, auto format, auto parse)
{
    Cell cell{[&numbers, format](LineWriter& line) {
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
                  return std::ssize(*numbers) - std::ranges::count(*numbers, std::optional<double>()) <=
                         limit;
              }};
    cell.bounds = bounds;
    return cell;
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
    // A frequency that no channel can have, such as one below 0, finds no channel, and its member is left out
    // as one that is not found. The pieces are written as they were read; a member without a frequency has an
    // empty one.
    return memberNumbers(
        frequencies, limit, AnyNumber,
        [](std::optional<double> frequency) { return frequency ? FreToStr(*frequency) : QString(); },
        [](QStringView piece, std::optional<double>& frequency) {
            frequency = toNumber(piece);
            return frequency || piece.isEmpty();
        });
}

Cell memberIDs(MemberNumbers& ids, int limit)
{
    const auto format = [](std::optional<double> id) { return formatFixed(id.value_or(Unknown), 0); };
    Cell cell =
        memberNumbers(ids, limit, AnyWholeNumber, format, [](QStringView piece, std::optional<double>& id) {
            const std::optional<double> number = toNumber(piece);
            if (number)
                id = roundTo<std::int32_t>(*number);
            return piece.isEmpty() || id;
        });
    // An ID with a fraction finds the contact of the whole number that it rounds to, which the import names.
    cell.cut = [&ids, format](QStringView text) -> std::optional<QString> {
        bool isRounded = false;
        for (const QStringView piece : text.tokenize(Separator)) {
            const std::optional<double> number = toNumber(TrimToNull(piece));
            isRounded = isRounded || (number && *number != std::nearbyint(*number));
        }
        if (!isRounded || !ids)
            return std::nullopt;
        QStringList kept;
        std::ranges::transform(*ids, std::back_inserter(kept), format);
        return kept.join(Separator);
    };
    cell.change = Cell::Change::Replaced;
    return cell;
}

Cell referredFrequency(std::optional<double>& frequency)
{
    // As with a member, a frequency that no channel can have finds no channel, and the reference takes its
    // fallback, which the import names.
    Cell cell{[&frequency](LineWriter& line) { line.add(frequencyText(frequency)); },
              [&frequency](QStringView text) {
                  const std::optional<double> number = toNumber(text);
                  frequency = number.value_or(Unknown);
                  return number || text.isEmpty();
              }};
    cell.bounds = AnyNumber;
    return cell;
}

Cell referredCallType(std::int16_t& type)
{
    const QStringList names = callTypeTexts();
    return {[&type, names](LineWriter& line) { line.add(names.value(type)); },
            readWord(names,
                     [&type](int index) {
                         type = std::int16_t(index);
                         return true;
                     }),
            names};
}

QString joined(TextId first, TextId second)
{
    return GetLangText(first) + u' ' + GetLangText(second);
}

void addChannel(ListLayout& list, TextId title, ChannelRef& channel, bool sameName)
{
    list.add(title, text(channel.name));
    list.add(joined(title, RxFrequencyTitle), referredFrequency(channel.rx)).writtenIf(sameName);
    list.add(joined(title, TxFrequencyTitle), referredFrequency(channel.tx)).writtenIf(sameName);
}

} // namespace radio::csv

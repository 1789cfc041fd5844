/*
 * Ties record fields to the texts of a list through pairs of closures, one that writes the field
 * and one that reads it. The factory functions build the pair around a pointer or reference, so
 * copies of a cell act on the same field. The modifying methods leave their own cell alone and
 * return a copy whose read wraps the former one. A read says only whether the text was acceptable;
 * what the field lost of it is asked for afterwards, through kept.
 */
#include "csv/cells.h"

#include "platform/numbers.h"

#include <array>

namespace radio::csv {
namespace {

// Five decimals of a megahertz are steps of 10 Hz, the unit in which a data file counts.
constexpr int FrequencyDecimals = 5;

/// A number rounded to the decimals that its field keeps, when that changes it.
std::optional<QString> rounded(QStringView text, int decimals)
{
    const std::optional<double> number = toNumber(text);
    if (!number)
        return std::nullopt;
    // With one decimal, "12.34" scales to 123.4 and is kept as 123, so the result is "12.3".
    const double scaled = *number * std::pow(10.0, decimals);
    const double kept = std::nearbyint(scaled);
    if (std::abs(scaled - kept) <= 1e-6 * std::max(1.0, std::abs(kept)))
        return std::nullopt;
    return formatFixed(kept / std::pow(10.0, decimals), decimals);
}

} // namespace

std::optional<QString> Cell::kept(QStringView text) const
{
    // A cell with its own cut skips the width test, but when cut has nothing to tell, the decimals
    // are still checked.
    if (cut) {
        if (std::optional<QString> kept = cut(text))
            return kept;
    } else if (isTooWide(text)) {
        // The width has a value here, since isTooWide is false without one. Both sides pass
        // through RTrimToNull, so a difference that it removes is not reported.
        const QStringView kept = RTrimToNull(ansiCodePage().fitting(text, *width));
        if (kept != RTrimToNull(text))
            return kept.toString();
    }
    return decimals ? rounded(text, *decimals) : std::nullopt;
}

Cell Cell::then(std::function<void(QStringView)> step) const
{
    Cell cell = *this;
    // The former read is copied into the closure because this cell may be a temporary, as in
    // text(field).then(...). The step runs after the read, even after one that failed.
    cell.read = [read = read, step = std::move(step)](QStringView text) {
        const bool fits = read(text);
        step(text);
        return fits;
    };
    return cell;
}

Cell Cell::usedUnlessEmpty(std::int16_t& valid) const
{
    return then([&valid](QStringView text) { valid = !text.isEmpty(); });
}

Cell Cell::usedIfNumber(std::int16_t& valid) const
{
    return then([&valid](QStringView text) { valid = isNumeric(text); });
}

Cell Cell::within(double min, double max) const
{
    Cell cell = *this;
    // The rounding carries over: a whole-number cell limited to 10 takes "10.4" as 10 and refuses
    // "10.6" as 11.
    const Bounds limits{.min = min, .max = max, .rounds = bounds && bounds->rounds};
    cell.bounds = limits;
    cell.read = [read = read, limits](QStringView text) {
        const std::optional<double> number = toNumber(text);
        // A number outside the limits never reaches the former read, so the field stays. Other
        // texts do, as that read decides on empty texts and words. Its own range test still
        // applies too, so this can only narrow a range.
        return !(number && (limits.isAbove(*number) || limits.isBelow(*number))) && read(text);
    };
    return cell;
}

Cell Cell::onlyNumbers() const
{
    Cell cell = *this;
    cell.read = [read = read](QStringView text) { return isNumeric(text) && read(text); };
    return cell;
}

std::int64_t WholeField::value() const
{
    // The 64 bits leave room for the offset that whole adds, even to the largest 32-bit value.
    return std::visit([](auto* field) -> std::int64_t { return *field; }, m_field);
}

double WholeField::min() const
{
    return std::visit([]<typename T>(T*) -> double { return std::numeric_limits<T>::min(); }, m_field);
}

double WholeField::max() const
{
    return std::visit([]<typename T>(T*) -> double { return std::numeric_limits<T>::max(); }, m_field);
}

bool WholeField::assign(double number) const
{
    return std::visit(
        [number]<typename T>(T* field) {
            // A number outside the type, such as 300 for a byte, gives nothing, and the field is
            // assigned its own value.
            const std::optional<T> rounded = roundTo<T>(number);
            *field = rounded.value_or(*field);
            return rounded.has_value();
        },
        m_field);
}

std::function<bool(QStringView)> readNumber(std::function<bool(double)> store)
{
    return [store = std::move(store)](QStringView text) {
        const std::optional<double> number = toNumber(text);
        return number ? store(*number) : text.isEmpty();
    };
}

namespace {

/// Reads a number into a real field; an empty text leaves it as it is.
template <typename Real>
std::function<bool(QStringView)> readReal(Real& field)
{
    return readNumber([&field](double number) {
        field = static_cast<Real>(number);
        return true;
    });
}

/// A frequency in MHz with as many significant digits as its type holds.
template <typename Real>
Cell storedFrequency(Real& field, int digits)
{
    Cell cell{[&field, digits](LineWriter& line) { line.add(QString::number(field, 'g', digits)); },
              readReal(field)};
    cell.bounds = AnyNumber;
    return cell.within(0, MaxStoredMegahertz);
}

} // namespace

Cell whole(WholeField field, const WholeRule& rule)
{
    // These limits are in units of the field: InWord on a signed 16-bit field leaves 0 to 32767.
    const double min = std::max(rule.min, field.min());
    const double max = std::min(rule.max, field.max());
    // Capturing by value copies the rule as well, which may be a temporary default argument.
    Cell cell{[=](LineWriter& line) { line.add(field.value() + rule.offset); },
              [=](QStringView text) {
                  const std::optional<double> number = toNumber(text);
                  // The value for an empty cell bypasses min and max; only the field's type limits
                  // it.
                  if (!number)
                      return text.isEmpty() && (!rule.ifEmpty || field.assign(*rule.ifEmpty));
                  // With an offset of 1, "2.6" rounds to 3 and is stored as 2.
                  const double value = std::nearbyint(*number) - rule.offset;
                  return value >= min && value <= max && field.assign(value);
              }};
    cell.bounds = Bounds{.min = min + rule.offset, .max = max + rule.offset, .rounds = true};
    cell.decimals = 0;
    cell.change = Cell::Change::Replaced;
    return cell;
}

Cell wholeOrOff(WholeField field, TextId off, const WholeRule& rule)
{
    // Only the range is taken from the rule; the value is shown without an offset, and an empty
    // cell means 0.
    Cell cell = whole(field, {.ifEmpty = 0, .min = rule.min, .max = rule.max});
    cell.write = [field, off = GetLangText(off)](LineWriter& line) {
        field.value() == 0 ? line.add(off) : line.add(field.value());
    };
    cell.read = [field, off = QStringList(GetLangText(off)), read = cell.read](QStringView text) {
        // The word is tried only after the number fails, and stores 0 even where the range
        // excludes it.
        return read(text) || (wordIndex(off, text) && field.assign(0));
    };
    return cell;
}

// An ID is taken as the list gives it, within its 32 bits. What a data file cannot keep of it, the save
// names.
Cell dmrId(std::int32_t& code, std::int16_t& valid)
{
    // An empty cell stores 0 and marks the record empty, whereas a written "0" stores the same ID
    // and marks it used.
    return whole(code, {.ifEmpty = 0}).usedIfNumber(valid);
}

Cell tenths(WholeField field, std::optional<int> ifEmpty, double max)
{
    Cell cell{[=](LineWriter& line) { line.add(formatFixed(field.value() / 10.0, 1)); },
              [=](QStringView text) {
                  const std::optional<double> number = toNumber(text);
                  if (!number)
                      return text.isEmpty() && (!ifEmpty || field.assign(*ifEmpty));
                  // "12.34" gives 123.4, which assign rounds to 123, written back as "12.3".
                  return field.assign(*number * 10);
              }};
    cell.decimals = 1;
    cell.change = Cell::Change::Replaced;
    // The smaller limit governs, so a byte field ends at 25.5. The test precedes the rounding:
    // "25.54" fails.
    return cell.within(0, std::min(max, field.max()) / 10);
}

Cell real(double& field, int decimals)
{
    Cell cell{[&field, decimals](LineWriter& line) { line.add(formatFixed(field, decimals)); },
              readReal(field)};
    // These bounds mark numbers that need not be whole, on which takesDecimalComma relies.
    cell.bounds = AnyNumber;
    return cell;
}

Cell frequency(double& field)
{
    return real(field, FrequencyDecimals).within(0, MaxStoredMegahertz);
}

QString presentWording(QStringView text)
{
    static constexpr std::array<std::pair<QStringView, QStringView>, 10> former{{
        {u"信道", u"頻道"},
        {u"列表", u"清單"},
        {u"當前", u"目前"},
        {u"自定義", u"自訂"},
        {u"掉線", u"斷線"},
        {u"延時", u"延遲"},
        {u"通話組", u"通話群組"},
        {u"響應", u"回應"},
        {u"時隙", u"時槽"},
        {u"(米)", u"(公尺)"},
    }};
    QString present = text.toString();
    if (LangIndex() == Language::TraditionalChinese) {
        // The pairs are applied in turn to the whole text, so "當前信道" becomes "目前頻道".
        for (const auto& [term, now] : former)
            present.replace(term.toString(), now.toString());
    }
    return present;
}

std::optional<int> wordIndex(const QStringList& texts, QStringView text)
{
    qsizetype index = texts.indexOf(text);
    // Only a text that is none of the words is worded anew, which costs the others nothing.
    if (index < 0 && !text.isEmpty())
        index = texts.indexOf(presentWording(text));
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

std::function<bool(QStringView)> readWord(const QStringList& texts, std::function<bool(int)> store)
{
    return [texts, store = std::move(store)](QStringView text) {
        if (text.isEmpty())
            return true;
        const std::optional<int> index = wordIndex(texts, text);
        // Position 0 is still a present value of the optional, so the first word is found like the
        // others.
        return index && store(*index);
    };
}

Cell choice(WholeField field, const QStringList& texts, int fallback)
{
    return {[=](LineWriter& line) {
                const std::int64_t value = field.value();
                // The fallback is not checked and must be an index of texts. A value of 9 among
                // three texts is written as the fallback's word and reads back as the fallback.
                line.add(texts[value >= 0 && value < texts.size() ? value : fallback]);
            },
            readWord(texts, [field](int value) { return field.assign(value); }), texts};
}

Cell text(QString& field)
{
    return {[&field](LineWriter& line) { line.add(field); },
            [&field](QStringView cell) {
                field = cell.toString();
                return true;
            }};
}

Cell stored(WholeField field, const WholeRule& rule)
{
    return whole(field, rule);
}

Cell stored(double& field)
{
    // A decimal number of up to 15 significant digits survives a double unchanged, so 145.1 is
    // written as just that.
    constexpr int Digits = 15;
    return storedFrequency(field, Digits);
}

Cell stored(float& field)
{
    // A float near 446 moves in steps of about 0.00003, so 446.00625 is written as 446.0063.
    constexpr int Digits = 7;
    return storedFrequency(field, Digits);
}

} // namespace radio::csv

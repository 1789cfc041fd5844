#include "csv/cells.h"

#include "platform/numbers.h"

#include <array>

namespace radio::csv {
namespace {

/// The radio holds a DMR ID as eight decimal digits.
constexpr std::int32_t MaxStorableId = 99999999;

constexpr int FrequencyDecimals = 5;

} // namespace

Cell Cell::then(std::function<void(QStringView)> step) const
{
    Cell cell = *this;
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

Cell Cell::onlyNumbers() const
{
    Cell cell = *this;
    cell.read = [read = read](QStringView text) { return isNumeric(text) && read(text); };
    return cell;
}

std::int64_t WholeField::value() const
{
    return std::visit([](auto* field) -> std::int64_t { return *field; }, m_field);
}

bool WholeField::assign(double number) const
{
    return std::visit(
        [number]<typename T>(T* field) {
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
        return !number || store(*number);
    };
}

Cell whole(WholeField field, const WholeRule& rule)
{
    return {[=](LineWriter& line) { line.add(field.value() + rule.offset); },
            [=](QStringView text) {
                const std::optional<double> number = toNumber(text);
                if (!number)
                    return !rule.noNumber || field.assign(*rule.noNumber);
                const double value = std::nearbyint(*number) - rule.offset;
                return value >= rule.min && value <= rule.max && field.assign(value);
            }};
}

Cell wholeOrOff(WholeField field, TextId off)
{
    return {[field, off = GetLangText(off)](LineWriter& line) {
                field.value() == 0 ? line.add(off) : line.add(field.value());
            },
            whole(field, {.noNumber = 0}).read};
}

Cell dmrId(std::int32_t& code, std::int16_t& valid)
{
    return whole(code, {.noNumber = 0, .min = 0, .max = MaxStorableId}).usedIfNumber(valid);
}

Cell tenths(WholeField field, std::optional<int> noNumber)
{
    return {[=](LineWriter& line) { line.add(formatFixed(field.value() / 10.0, 1)); },
            [=](QStringView text) {
                const std::optional<double> number = toNumber(text);
                return number ? field.assign(*number * 10) : !noNumber || field.assign(*noNumber);
            }};
}

Cell real(double& field, int decimals)
{
    return {[&field, decimals](LineWriter& line) { line.add(formatFixed(field, decimals)); },
            stored(field).read};
}

Cell frequency(double& field)
{
    return real(field, FrequencyDecimals);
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
        for (const auto& [term, now] : former)
            present.replace(term.toString(), now.toString());
    }
    return present;
}

Cell choice(WholeField field, const QStringList& texts, int fallback)
{
    return {[=](LineWriter& line) {
                const std::int64_t value = field.value();
                line.add(texts[value >= 0 && value < texts.size() ? value : fallback]);
            },
            [=](QStringView text) {
                qsizetype value = texts.indexOf(text);
                if (value < 0)
                    value = texts.indexOf(presentWording(text));
                return field.assign(value < 0 ? fallback : value);
            },
            texts};
}

Cell text(QString& field)
{
    return {[&field](LineWriter& line) { line.add(field); },
            [&field](QStringView cell) {
                field = cell.toString();
                return true;
            }};
}

Cell stored(WholeField field)
{
    return whole(field);
}

Cell stored(double& field)
{
    constexpr int Digits = 15;
    return {[&field](LineWriter& line) { line.add(QString::number(field, 'g', Digits)); },
            readNumber([&field](double number) {
                field = number;
                return true;
            })};
}

Cell stored(float& field)
{
    constexpr int Digits = 7;
    return {[&field](LineWriter& line) { line.add(QString::number(field, 'g', Digits)); },
            readNumber([&field](double number) {
                if (std::abs(number) > std::numeric_limits<float>::max())
                    return false;
                field = static_cast<float>(number);
                return true;
            })};
}

} // namespace radio::csv

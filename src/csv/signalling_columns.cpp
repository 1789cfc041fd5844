#include "csv/list_columns.h"
#include "model/call_texts.h"
#include "model/code_texts.h"
#include "model/five_tone_standards.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

// The code lists of DTMF, two-tone and five-tone signalling. Codes stand in their stored form.

namespace radio::csv {
namespace {

using enum Column::Role;

constexpr TextId RowTitle = T(60053, "No.", TextId::Option);
constexpr TextId FirstToneTitle = T(60054, "First Tone (Hz)", TextId::Option);
constexpr TextId SecondToneTitle = T(60055, "Second Tone (Hz)", TextId::Option);
constexpr TextId TwoToneNameTitle = T(60304, "Name", TextId::Option);

QStringList standardNames(int count)
{
    QStringList names;
    for (int standard = 0; standard < count; ++standard)
        names << Get_5ToneStdName(standard);
    return names;
}

Cell encodeStandard(std::uint8_t& standard)
{
    Cell cell = choice(standard, standardNames(UserToneSet + 1));
    cell.write = [&standard, names = cell.choices](LineWriter& line) { line.add(names.value(standard)); };
    return cell;
}

/// A number beyond the lengths that the radio sends is held to the nearest, which the import names.
Cell encodeToneLength(std::uint8_t& length)
{
    Cell cell{whole(length).write, [&length](QStringView text) {
                  const std::optional<double> number = toNumber(text);
                  const double held =
                      std::clamp<double>(number.value_or(DefaultToneLength), MinToneLength, MaxToneLength);
                  return (number || text.isEmpty()) && WholeField(length).assign(held);
              }};
    cell.cut = [&length](QStringView text) -> std::optional<QString> {
        const std::optional<double> number = toNumber(text);
        if (!number || std::nearbyint(*number) == length)
            return std::nullopt;
        return QString::number(length);
    };
    cell.change = Cell::Change::Replaced;
    cell.bounds = AnyWholeNumber;
    return cell;
}

/// A tone that the radio is to send is held to what it can generate, which the import names.
Cell encodeTone(double& hertz)
{
    Cell cell{real(hertz, 1).write, readNumber([&hertz](double number) {
                  hertz = std::clamp(number, LowestTwoTone, HighestTwoTone);
                  return true;
              })};
    cell.cut = [&hertz](QStringView text) -> std::optional<QString> {
        const std::optional<double> number = toNumber(text);
        if (!number || *number == hertz)
            return std::nullopt;
        return formatFixed(hertz, 1);
    };
    cell.change = Cell::Change::Replaced;
    cell.bounds = AnyNumber;
    return cell;
}

/// A data file keeps a tone in tenths of a hertz, in 16 bits.
Cell decodeTone(double& hertz)
{
    return real(hertz, 1).within(0, WordMax / 10);
}

/// An empty cell means that there is no second tone.
Cell secondTone(double& hertz, const Cell& tone)
{
    return tone.then([&hertz](QStringView text) { hertz = isNumeric(text) ? hertz : 0; });
}

/// A code of at least three digits. A cell of three digits or more that fits stands as written, since its
/// leading zeros are digits of the code, and one of fewer digits is padded to three, as a spreadsheet may
/// have dropped its zeros. Any other number, such as one with a fraction or more digits than fit, is rounded
/// to a whole one, a half to the even neighbour, padded to three digits and cut to the field, and the import
/// names the code that it became; one below 0 is no code and is refused. A code that is no number, such as
/// "12A", stands as written where it fits, since a data file keeps it so and the export writes it so; a
/// longer one is refused.
template <int N>
Cell numericCode(FixedText<N>& code)
{
    constexpr qsizetype FewestDigits = 3;
    const auto number = readNumber([&code](double number) {
        const std::optional<std::int32_t> value = roundTo<std::int32_t>(number);
        if (!value || *value < 0)
            return false;
        code = formatPadded(*value, FewestDigits);
        return true;
    });
    const auto kept = std::make_shared<std::optional<QString>>(); // by the last read that changed its number
    Cell cell{text(code).write, [&code, number, kept](QStringView cell) {
                  kept->reset();
                  const bool fits = !cell.isEmpty() && !IsStrTooLong(cell, N);
                  const bool isShort = isDigits(cell) && cell.size() < FewestDigits;
                  if (fits && !isShort && (isDigits(cell) || !isNumeric(cell))) {
                      code = cell;
                      return true;
                  }
                  const bool read = number(cell);
                  if (read && !cell.isEmpty() && !isShort)
                      *kept = code.text();
                  return read;
              }};
    cell.cut = [kept](QStringView) { return *kept; };
    cell.change = Cell::Change::Replaced;
    cell.bounds = Bounds{.min = 0, .rounds = true};
    return cell;
}

} // namespace

void describeFiveToneCodes(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    Tone5InfoData& entry = list.usedRowOf(lists.data.Head.Tone5Data.Info);
    list.addRowNumber(RowTitle);
    list.add(T(60079, "Code", TextId::Option),
             code(entry.Tones, entry.ToneCount).usedUnlessEmpty(entry.Valid))
        .is(Key);
    list.add(T(60061, "Standard", TextId::Option), encodeStandard(entry.ToneSet));
    list.add(T(60080, "Tone Length (ms)", TextId::Option), encodeToneLength(entry.ToneLong));
    list.add(T(60305, "Name", TextId::Option), text(entry.ToneShow));
}

void describeTwoToneCodes(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    Tone2InfData& entry = list.usedRowOf(lists.data.Head.Tone2Data.Inf);
    Cell second = secondTone(entry.SecondTone, encodeTone(entry.SecondTone));
    second.write = [&entry](LineWriter& line) {
        line.add(entry.SecondTone < 1 ? QString() : formatFixed(entry.SecondTone, 1));
    };
    list.addRowNumber(RowTitle);
    list.add(FirstToneTitle, encodeTone(entry.FirstTone).usedIfNumber(entry.Valid)).is(Key);
    list.add(SecondToneTitle, second);
    list.add(TwoToneNameTitle, text(entry.ToneShow));
}

void describeDtmfCodes(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    DTMFEncInfoData& entry = list.usedRowOf(lists.data.Head.DTMFData.EncInfo);
    Cell digits = code(entry.Code, entry.Length);
    digits.write = [&entry](LineWriter& line) { line.add(RTrimToNull(entry.Code.raw().left(entry.Length))); };
    list.addRowNumber(T(20030, "DTMF ID"));
    list.add(T(1602, "DTMF Codes"), digits).is(Key);
}

void describeFiveToneDecodes(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    Tone5DecodeData& entry = list.usedRowOf(lists.data.Tone5_Decodes);
    list.addRowNumber(T(30820, "No."));
    list.add(T(30821, "5-Tone ID"), numericCode(entry.UncodeTones).usedUnlessEmpty(entry.Valid)).is(Key);
    list.add(T(30822, "Standard"), choice(entry.UncodeToneSet, standardNames(FiveToneStandards.size())));
    list.add(T(30823, "Decode Response"), choice(entry.UncodeAck, decodeResponseTexts()));
    list.add(T(30824, "Tone Length (ms)"),
             whole(entry.UncodeToneLong, {.ifEmpty = DefaultToneLength, .min = 0, .max = ByteMax}));
    list.add(T(30825, "Name"), text(entry.ToneShow));
}

void describeTwoToneDecodes(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    Tone2DecodeData& entry = list.usedRowOf(lists.data.Tone2_Decodes);
    list.addRowNumber(RowTitle);
    list.add(FirstToneTitle, decodeTone(entry.FirstTone).usedIfNumber(entry.Valid)).is(Key);
    list.add(SecondToneTitle, secondTone(entry.SecondTone, decodeTone(entry.SecondTone)));
    list.add(T(60050, "Decode Response", TextId::Option), choice(entry.Decode_ACK, decodeResponseTexts()));
    list.add(TwoToneNameTitle, text(entry.ToneShow));
}

void describeDtmfDecodes(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    DTMFDecodeData& entry = list.usedRowOf(lists.data.DTMF_Decodes);
    list.addRowNumber(T(30710, "No."));
    list.add(T(30711, "DTMF ID"), numericCode(entry.ID).usedUnlessEmpty(entry.Valid)).is(Key);
    list.add(T(30712, "Answer Type"), choice(entry.UncodeAck, dtmfAnswerTexts()));
    list.add(T(30713, "Name"), text(entry.Name));
}

} // namespace radio::csv

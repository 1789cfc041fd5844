#include "csv/list_columns.h"

#include "model/choice_texts.h"

// The lists whose records refer to nothing.

namespace radio::csv {
namespace {

using enum Column::Role;

/// A key is written at the full length of its field, filled up with blanks: NULs do not belong in a text
/// file.
template <int N>
Cell keyDigits(FixedText<N>& key)
{
    Cell cell = text(key);
    cell.write = [&key](LineWriter& line) { line.add(key.text().leftJustified(N)); };
    return cell;
}

/// A message breaks its lines with CR LF, a cell with LF, so the field holds fewer characters of a cell with
/// line breaks. It keeps what fits its bytes, and never half a line break: a lone CR would end the
/// export's line inside its cell.
Cell messageText(PreSMSData& message)
{
    constexpr int Bytes = decltype(message.Context)::capacity;
    Cell cell{text(message.Context).write, [&message](QStringView cell) {
                  const QString lines = cell.toString().replace(u'\n', QStringLiteral("\r\n"));
                  QStringView kept = ansiCodePage().fitting(lines, Bytes);
                  if (kept.size() < lines.size() && kept.endsWith(u'\r'))
                      kept.chop(1);
                  message.Context = kept;
                  return true;
              }};
    cell.cut = [&message](QStringView text) -> std::optional<QString> {
        if (!IsStrTooLong(text, Bytes - text.count(u'\n')))
            return std::nullopt;
        QString kept = message.Context.text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return kept == RTrimToNull(text) ? std::nullopt : std::optional(std::move(kept));
    };
    return cell;
}

} // namespace

void describeRadioIDs(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    PCData& radioID = list.usedRowOf(lists.data.Person);
    list.addRowNumber(T(10100, "No."));
    list.add(T(10101, "Radio ID"), dmrId(radioID.Code, radioID.Valid))
        .is(Key)
        .unique(ConflictType::DuplicateNumber, [&radioID] { return QString::number(radioID.Code); });
    list.add(T(10103, "Name"), text(radioID.Name)).uniqueName(radioID.Name);
}

void describeAddressBook(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    CBData& entry = list.usedRowOf(lists.data.CBs);
    list.addRowNumber(T(10400, "No."));
    list.add(T(10401, "Call Code"), code(entry.CallID, entry.Num).usedUnlessEmpty(entry.Valid)).is(Key);
    list.add(T(10402, "Name"), text(entry.CBName));
}

void describeMessages(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    PreSMSData& message = list.usedRowOf(lists.data.PreSMSs);
    list.addRowNumber(T(11200, "No."));
    list.add(T(11204, "Text"), messageText(message).usedUnlessEmpty(message.Valid)).is(Key);
}

/// Any FM frequency is taken, the broadcast band's limits being those of the editor; a data file keeps it in
/// 16 bits of 10 kHz.
void describeFMChannels(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    constexpr double MaxStoredFMMegahertz = WordMax / 100;
    FMData& channel = list.usedRowOf(lists.data.FMDadas);
    list.addRowNumber(T(11300, "No."));
    list.add(T(11301, "Frequency (MHz)"),
             real(channel.RxFre, 3).within(0, MaxStoredFMMegahertz).usedIfNumber(channel.Valid))
        .is(Key);
    list.add(T(11302, "Scan"), choice(channel.Scan, consecutiveTexts(T(21350, "Skip"), 2), 1));
}

void describeAESKeys(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    AESKeyData& key = list.rowOf(lists.data.AESKeys);
    list.add("id", whole(key.id, {.ifEmpty = 0})).is(Key);
    list.add("num", whole(key.num, {.ifEmpty = 0}));
    list.add("aeskey", keyDigits(key.aeskey));
}

void describeARC4Keys(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    ARC4KeyData& key = list.rowOf(lists.data.ARC4Keys);
    list.add("id", whole(key.id, {.ifEmpty = 0})).is(Key);
    list.add("arc4key", keyDigits(key.arc4key));
}

} // namespace radio::csv

/*
 * Lays out the columns of three lists kept together under OneKeyData. Each function ties its cells
 * to the fields of a row, so that one description serves both reading and writing. Quick calls and
 * status texts use only their own records, while a hot key also has a reference kept outside the
 * data, which holds the name, call type and ID of its target.
 */
#include "csv/list_columns.h"
#include "csv/reference_cells.h"
#include "model/call_texts.h"
#include "model/formatters.h"
#include "model/text_ids.h"

// Quick calls, status texts and hot keys.

namespace radio::csv {

void describeQuickCalls(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    QCallData& call = list.rowOf(lists.data.Head.OneKeyData.Q_Call);
    list.addRowNumber(T(30310, "No."));
    list.add(T(30311, "Signalling"), choice(call.Kind, quickCallKindTexts()));
    list.add(title::QuickCallCode, wholeOrOff(call.Call_ID, Text::NothingChosen, Unsigned));
}

void describeStatusTexts(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    SContentData& status = list.usedRowOf(lists.data.Head.OneKeyData.S_Content);
    list.addRowNumber(T(30320, "No."));
    list.add(T(30321, "Status Text"), text(status.Content).usedUnlessEmpty(status.Valid))
        .is(Column::Role::Key);
}

void describeHotKeys(ListLayout& list, ListData& lists, const LayoutOptions& options)
{
    OneKeysData& key = list.rowOf(lists.data.Head.OneKeyData.OneKeys);
    // The key and its target come from two lists that share their row numbers. The target's name,
    // type and ID go into the reference and not into the key's own record.
    ContactRef& target = list.rowOf(lists.refs.hotKeys);
    for (int number = 1; number <= lists.refs.hotKeys.size(); ++number)
        list.rowNames << GetKeyName(number);

    Cell contactID = whole(target.id);
    // Only the writing is replaced; reading stays that of whole(). CallAttr is looked at when the
    // line is written, so a key whose call is not digital gets an empty cell in place of an ID.
    contactID.write = [&](LineWriter& line) {
        key.CallAttr == DigitalCallAttr ? line.add(target.id) : line.add(QString());
    };
    list.addRowNumber(T(30330, "Key"));
    list.add(T(30331, "Mode"), choice(key.Kind, hotKeyKindTexts(), 1));
    list.add(T(30332, "Menu"), choice(key.MenuType, hotKeyMenuTexts()));
    list.add(T(30333, "Call Mode"), choice(key.CallAttr, hotKeyCallModeTexts()));
    list.add(title::HotKeyTarget, text(target.name));
    list.add(joined(title::HotKeyTarget, CallTypeTitle), referredCallType(target.type));
    list.add(joined(title::HotKeyTarget, ContactIDTitle), contactID).writtenIf(options.SameName);
    list.add(T(30335, "Call Kind"), choice(key.CallKind, hotKeyCallKindTexts()));
    list.add(T(30336, "Content"), whole(key.Content_ID, {.ifEmpty = 0, .min = 0, .max = ByteMax}));
}

} // namespace radio::csv

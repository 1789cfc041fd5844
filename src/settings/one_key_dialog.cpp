/*
 * Builds a form with three tabs, each a grid over one array of m_edited, the dialog's copy of the
 * hot key record. The tabs depend on each other: the quick calls and status texts entered in the
 * first two are what the hot keys in the third can point to, and all read the same copy, so new
 * entries can be chosen before anything is stored. The rules for what a cell offers, shows and
 * accepts are in one_key_rules; this code ties them to columns. Only store writes the copy to the
 * workspace.
 */
#include "settings/one_key_dialog.h"

#include "editors/contact_picker.h"
#include "model/call_texts.h"
#include "model/formatters.h"
#include "settings/one_key_rules.h"
#include "settings/terminated_text.h"

namespace radio {

namespace {

// Which cells of a hot key apply. A Kind that is neither of the two rules out nothing.

bool opensMenu(const OneKeysData& key)
{
    return key.Kind != CallKey;
}

bool makesCall(const OneKeysData& key)
{
    return key.Kind != MenuKey;
}

bool callsQuickCall(const OneKeysData& key)
{
    return makesCall(key) && key.CallAttr == QuickCallAttr;
}

bool callsContact(const OneKeysData& key)
{
    return makesCall(key) && key.CallAttr == DigitalCallAttr;
}

bool hasTarget(const OneKeysData& key)
{
    // Any other call mode has no target, so the target cell cannot be edited.
    return callsQuickCall(key) || callsContact(key);
}

bool hasContent(const OneKeysData& key)
{
    // A quick call and a voice call carry no content; only a message or a status text sent to a
    // contact does.
    return callsContact(key) && (key.CallKind == HotKeyMessage || key.CallKind == HotKeyStateText);
}

/// The value of a column: one member of each row's record.
auto memberOf(auto& records, auto member)
{
    // The records are captured by reference and looked up at each call, so they must outlive the
    // grid; the callers pass arrays of m_edited.
    return [&records, member](int row) -> IntValue { return records[row].*member; };
}

/// An emptied entry becomes unused and keeps its text.
TextValue statusText(SContentData& status)
{
    // An unused entry shows as empty even though Content still holds its old text.
    return {[&status] { return status.Valid > 0 ? status.Content.text() : QString(); },
            [&status](const QString& text) {
                // Valid is decided first, because only a text with something in it may replace
                // Content.
                status.Valid = !RTrimToNull(text).isEmpty();
                if (status.Valid)
                    terminatedText(status.Content).set(text);
            }};
}

/// A tab that holds one grid; the grid has no tip but that of its tab.
EditGrid& addGridTab(Tabs& tabs, TextId title, const QString& key, TextId numberTitle, const auto& records)
{
    // There is one row for each record, and the grid is named after its tab: "HotKey" gives
    // "HotKeyGrid".
    EditGrid& grid = tabs.add(title, key).grid(numberTitle, {}, std::ssize(records)).named(key + "Grid");
    grid.widget()->setAccessibleName(GetLangText(title));
    return grid;
}

/// Once a list has been opened, what it shows is what is stored.
GridColumn& addList(EditGrid& grid, TextId title, auto value, auto choices)
{
    return grid.choice(title, std::move(value), std::move(choices)).untouched(Untouched::Normalised);
}

} // namespace

Frm_OneKey::Frm_OneKey(Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_OneKey", T(30300, "Hot Keys"), parent), m_workspace(workspace),
      m_edited(data().Head.OneKeyData)
{
    setHelpPage("FrmHotKey");
    Tabs& tabs = body().tabs();
    addQuickCalls(addGridTab(tabs, T(30301, "Analog Quick Calls"), "AnalogQuickCall", T(30310, "No."),
                             m_edited.Q_Call));
    addStatusTexts(
        addGridTab(tabs, T(30302, "Status Texts"), "StateInformation", T(30320, "No."), m_edited.S_Content));
    addHotKeys(addGridTab(tabs, T(30303, "Hot Keys"), "HotKey", T(30330, "Key"), m_edited.OneKeys));
    // The rule goes over all keys, so a voice call follows its contact's call type even in a row
    // that was not edited.
    form().always([this] {
        for (OneKeysData& key : m_edited.OneKeys)
            followContact(data(), key);
    });
}

void Frm_OneKey::addQuickCalls(EditGrid& grid)
{
    // The closures below outlive this method, but calls names a member of the dialog, so what they
    // capture stays valid.
    auto& calls = m_edited.Q_Call;
    const auto codes = [this, &calls](int row) { return quickCallCodes(data(), calls[row]); };

    const Choices kinds = numbered(quickCallKindTexts());
    // The same code number points into another table once the signalling changes, so it is checked
    // against the codes of the new one.
    checkedWhenEdited(addList(grid, T(30311, "Signalling"), memberOf(calls, &QCallData::Kind), kinds),
                      memberOf(calls, &QCallData::Call_ID),
                      [&calls, codes](int row) { normalise(calls[row].Call_ID, codes(row)); });

    // Without signalling there is no list at all, not even the entry for nothing chosen that
    // quickCallCodes would give.
    const auto offered = [&calls, codes](int row) { return calls[row].Kind > 0 ? codes(row) : Choices(); };
    addList(grid, T(30312, "Code Number"), memberOf(calls, &QCallData::Call_ID), offered)
        .shownAs([&calls](int row) {
            // The number is shown as stored, whether or not the list still offers it; 0 and below
            // read as nothing chosen.
            const int code = calls[row].Call_ID;
            return code > 0 ? QString::number(code) : nothingChosen().front().text;
        });
}

void Frm_OneKey::addStatusTexts(EditGrid& grid)
{
    const auto text = [this](int row) { return statusText(m_edited.S_Content[row]); };
    grid.text(T(30321, "Status Text"), text, TextRule::anyText(32));
}

void Frm_OneKey::addHotKeys(EditGrid& grid)
{
    auto& keys = m_edited.OneKeys;
    const auto list = [&](TextId title, auto member, auto choices) -> GridColumn& {
        return addList(grid, title, memberOf(keys, member), choices);
    };
    // These make a function of the row from one of the row's key.
    const auto when = [&keys](auto test) { return [&keys, test](int row) { return test(keys[row]); }; };
    // Supplies the three arguments that the rules for targets and contents share: the data set,
    // the edited record and the row's key.
    const auto by = [this, &keys](auto rule) {
        return [this, &keys, rule](int row) { return rule(data(), m_edited, keys[row]); };
    };
    const Choices menus = numbered(hotKeyMenuTexts());
    const Choices callModes = numbered(hotKeyCallModeTexts());
    // The list serves quick calls only; a contact is chosen through the picker that the column
    // gets below.
    const auto quickCalls = [this, &keys](int row) {
        return callsQuickCall(keys[row]) ? ShowCBL_QCall(m_edited) : Choices();
    };

    grid.rowLabels([](int row) { return GetKeyName(row + 1); }, 9).visibleRows(std::ssize(keys));
    list(T(30331, "Mode"), &OneKeysData::Kind, numbered(hotKeyKindTexts())).width(9);
    list(T(30332, "Menu"), &OneKeysData::MenuType, menus).editableWhen(when(opensMenu)).width(11);
    // CallList is a quick call's number in one call mode and a contact's in another, so a change
    // of mode has to check it again.
    checkedWhenEdited(list(T(30333, "Call Mode"), &OneKeysData::CallAttr, callModes)
                          .editableWhen(when(makesCall))
                          .width(10),
                      memberOf(keys, &OneKeysData::CallList), by(checkCallList));
    list(T(30334, "Call Target"), &OneKeysData::CallList, quickCalls)
        .orPicker([this, &keys](int row) { pickContactOf(keys[row]); })
        .shownAs(by(GetCallListText))
        .editableWhen(when(hasTarget))
        .width(18);
    // Only the kinds that fit the contact are offered, but the cell finds its text among all
    // kinds, so a stored kind that is not on offer still shows its name.
    list(T(30335, "Call Kind"), &OneKeysData::CallKind,
         [this, &keys](int row) { return callKindsOf(data(), keys[row]); })
        .shownAs([&keys](int row) { return shownText(allCallKinds(), keys[row].CallKind); })
        .editableWhen(when(callsContact))
        .width(13);
    list(T(30336, "Content"), &OneKeysData::Content_ID, by(InitCBList_Content))
        .shownAs(by(GetContentText))
        .editableWhen(when(hasContent));
}

void Frm_OneKey::pickContactOf(OneKeysData& key)
{
    // CallList counts from 1 and keeps 0 for nothing, while the picker counts rows from 0: row 4
    // is stored as 5. If no row comes back, the key stays as it is.
    const int current = key.CallList > 0 ? key.CallList - 1 : NoContact;
    if (const std::optional<int> row = pickContact(data(), current, true, this))
        key.CallList = *row + 1;
}

/// For a list that selects where the number in the next cell points. That number is checked even when the
/// list is opened and left as it was, and is not lost to an entry that the arrow keys only pass.
void Frm_OneKey::checkedWhenEdited(GridColumn& column, const std::function<IntValue(int)>& number,
                                   const std::function<void(int)>& check)
{
    // The number is remembered before the check can change it. Capturing by value copies both
    // functions, which is needed because the callers pass temporaries.
    column.onOpen([=, this](int row) {
        m_numberWhenOpened = number(row).get();
        check(row);
        // The check may have altered the neighbouring cell, so the form is brought up to date at
        // once.
        form().refresh();
    });
    // Each change starts again from the remembered number. If 7 is valid for DTMF but not for
    // two-tone, passing over two-tone and returning to DTMF brings 7 back. One member serves every
    // such column, so onOpen has to run before the changes of its list.
    column.onChange([=, this](int row) {
        number(row).set(m_numberWhenOpened);
        check(row);
    });
}

bool Frm_OneKey::store()
{
    // The record goes back whole, and before the notice, so that listeners read the new state.
    m_workspace.data().Head.OneKeyData = m_edited;
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio

#include "settings/one_key_dialog.h"

#include "editors/contact_picker.h"
#include "model/formatters.h"
#include "settings/one_key_rules.h"
#include "settings/terminated_text.h"

namespace radio {

namespace {

constexpr TextId FirstSignalling = 30351;
constexpr TextId FirstMenu = 30370;
constexpr int MenuCount = 13;

/// The value of a column: one member of each row's record.
auto memberOf(auto& records, auto member)
{
    return [&records, member](int row) -> IntValue { return records[row].*member; };
}

/// An emptied entry becomes unused and keeps its text.
TextValue statusText(SContentData& status)
{
    return {[&status] { return status.Valid > 0 ? status.Content.text() : QString(); },
            [&status](const QString& text) {
                status.Valid = !RTrimToNull(text).isEmpty();
                if (status.Valid)
                    terminatedText(status.Content).set(text);
            }};
}

/// A tab that holds one grid; the grid has no tip but that of its tab.
EditGrid& addGridTab(Tabs& tabs, TextId title, const QString& key, TextId numberTitle, const auto& records)
{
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
    : FormDialog("Frm_OneKey", 30300, parent), m_workspace(workspace), m_edited(data().Head.OneKeyData)
{
    setHelpPage("FrmHotKey");
    Tabs& tabs = body().tabs();
    addQuickCalls(addGridTab(tabs, 30301, "AnalogQuickCall", 30310, m_edited.Q_Call));
    addStatusTexts(addGridTab(tabs, 30302, "StateInformation", 30320, m_edited.S_Content));
    addHotKeys(addGridTab(tabs, 30303, "HotKey", 30330, m_edited.OneKeys));
    form().always([this] {
        for (OneKeysData& key : m_edited.OneKeys)
            followContact(data(), key);
    });
}

void Frm_OneKey::addQuickCalls(EditGrid& grid)
{
    auto& calls = m_edited.Q_Call;
    const auto codes = [this, &calls](int row) { return quickCallCodes(data(), calls[row]); };

    const Choices kinds = byPosition(nothingChosen() + textRun(FirstSignalling, 3));
    checkedWhenEdited(addList(grid, 30311, memberOf(calls, &QCallData::Kind), kinds),
                      [&calls, codes](int row) { normalise(calls[row].Call_ID, codes(row)); });

    addList(grid, 30312, memberOf(calls, &QCallData::Call_ID), [&calls, codes](int row) {
        return calls[row].Kind > 0 ? codes(row) : Choices();
    }).shownAs([&calls](int row) {
        const int code = calls[row].Call_ID;
        return code > 0 ? QString::number(code) : nothingChosen().front().text;
    });
}

void Frm_OneKey::addStatusTexts(EditGrid& grid)
{
    grid.text(
        30321, [this](int row) { return statusText(m_edited.S_Content[row]); }, TextRule::anyText(32));
}

void Frm_OneKey::addHotKeys(EditGrid& grid)
{
    auto& keys = m_edited.OneKeys;
    const auto calls = [&keys](int row) { return keys[row].Kind != MenuKey; };
    const auto callsBy = [&keys, calls](int row, int attr) {
        return calls(row) && keys[row].CallAttr == attr;
    };
    grid.rowLabels([](int row) { return GetKeyName(row + 1); }, 9).visibleRows(std::ssize(keys));

    addList(grid, 30331, memberOf(keys, &OneKeysData::Kind), listOf({30354, 30355})).width(9);

    addList(grid, 30332, memberOf(keys, &OneKeysData::MenuType),
            byPosition(nothingChosen() + textRun(FirstMenu, MenuCount)))
        .editableWhen([&keys](int row) { return keys[row].Kind != CallKey; })
        .width(11);

    checkedWhenEdited(addList(grid, 30333, memberOf(keys, &OneKeysData::CallAttr),
                              byPosition(nothingChosen() + listOf({30356, 30357})))
                          .editableWhen(calls)
                          .width(10),
                      [this, &keys](int row) { checkCallList(data(), m_edited, keys[row]); });

    addList(grid, 30334, memberOf(keys, &OneKeysData::CallList),
            [=, this](int row) { return callsBy(row, AnalogCallAttr) ? ShowCBL_QCall(m_edited) : Choices(); })
        .orPicker([this, &keys](int row) { pickContactOf(keys[row]); })
        .shownAs([this, &keys](int row) { return GetCallListText(data(), m_edited, keys[row]); })
        .editableWhen([=](int row) { return callsBy(row, AnalogCallAttr) || callsBy(row, DigitalCallAttr); })
        .width(18);

    addList(grid, 30335, memberOf(keys, &OneKeysData::CallKind),
            [this, &keys](int row) { return callKindsOf(data(), keys[row]); })
        .shownAs([&keys](int row) { return shownText(allCallKinds(), keys[row].CallKind); })
        .editableWhen([=](int row) { return callsBy(row, DigitalCallAttr); })
        .width(13);

    addList(grid, 30336, memberOf(keys, &OneKeysData::Content_ID), [this, &keys](int row) {
        return InitCBList_Content(data(), m_edited, keys[row]);
    }).shownAs([this, &keys](int row) {
          return GetContentText(data(), m_edited, keys[row]);
      }).editableWhen([&keys, callsBy](int row) {
        const int kind = keys[row].CallKind;
        return callsBy(row, DigitalCallAttr) && (kind == HotKeyMessage || kind == HotKeyStateText);
    });
}

void Frm_OneKey::pickContactOf(OneKeysData& key)
{
    const int current = key.CallList > 0 ? key.CallList - 1 : NoContact;
    if (const std::optional<int> row = pickContact(data(), current, true, this))
        key.CallList = *row + 1;
}

/// For a list that selects where the number in the next cell points: that number is checked even when the
/// list is opened and left as it was.
void Frm_OneKey::checkedWhenEdited(GridColumn& column, const std::function<void(int)>& check)
{
    column.onChange(check).onOpen([this, check](int row) {
        check(row);
        form().refresh();
    });
}

bool Frm_OneKey::store()
{
    m_workspace.data().Head.OneKeyData = m_edited;
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio

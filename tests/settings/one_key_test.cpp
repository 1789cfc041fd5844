/*
 * Drives the three grids of the one-key dialog: quick calls, status texts and hot keys. The
 * fixture leaves a handful of codes, contacts and messages valid, so that each list is short and
 * known. The tests follow how one cell governs others: the signalling decides which codes remain,
 * a hot key's mode, target and kind decide which cells open, and hot keys draw on the quick calls
 * and texts edited in the same window. Several also show that odd stored values survive until
 * their cell is edited.
 */
#include "platform/code_page.h"
#include "settings/one_key_dialog.h"
#include "settings/settings_fixture.h"
#include "support/window_checks.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace radio {
namespace {

using test::WindowDriver;

constexpr char Calls[] = "AnalogQuickCallGrid";
constexpr char Texts[] = "StateInformationGrid";
constexpr char Keys[] = "HotKeyGrid";

// Begins at 1, since column 0 holds no setting; offered() clicks it to leave a cell.
enum KeyColumn { Mode = 1, Menu, CallMode, CallTarget, Kind, Content };

/// Opens a cell's list and leaves it as it is; returns what it offered.
QStringList offered(WindowDriver& window, const QString& grid, int row, int column)
{
    window.doubleClickCell(grid, row, column);
    // Null when the cell did not open or its editor is no list. The result is then empty, which is
    // how a test recognizes a closed cell.
    const auto* list = qobject_cast<QComboBox*>(window.cellEditor(grid));
    QStringList entries;
    for (int i = 0; list && i < list->count(); ++i)
        entries << list->itemText(i);
    // Leaving the cell stores what its list shows, so a value that the list lacks is lost: a DTMF
    // code 7 becomes 0.
    window.clickCell(grid, row, 0);
    return entries;
}

class OneKey : public test::SettingsFixture<Frm_OneKey> {
protected:
    OneKey()
    {
        data.Head.DTMFData.EncInfo = {};
        data.Head.Tone2Data.Inf = {};
        data.Head.Tone5Data.Info = {};
        // Rows count from 0 and codes from 1: DTMF and 5-tone have only code 3, 2-tone only code
        // 24.
        data.Head.DTMFData.EncInfo[2].Length = 4;
        data.Head.Tone5Data.Info[2].Valid = data.Head.Tone2Data.Inf[23].Valid = 1;
        data.Contacts = {};
        test::putContact(data, 0, "Club", 91);
        // Stored contact numbers are one above the row, with 0 for none, so Ann is contact 5. The
        // message in row 49 is likewise number 50.
        test::putContact(data, 4, "Ann", 2341001, PrivateCall);
        data.PreSMSs = {};
        test::putMessage(data, 49, "Back\r\nsoon");
    }

    static OneKeysData callTo(int contact, std::int16_t kind, std::int16_t content = 0)
    {
        return {.CallAttr = DigitalCallAttr, .CallList = contact, .CallKind = kind, .Content_ID = content};
    }

    std::array<QCallData, 4>& calls = data.Head.OneKeyData.Q_Call;
    std::array<SContentData, 32>& texts = data.Head.OneKeyData.S_Content;
    std::array<OneKeysData, 18>& keys = data.Head.OneKeyData.OneKeys;
};

TEST_F(OneKey, AQuickCallKeepsOnlyACodeOfItsSignalling)
{
    // Three rows start as DTMF code 3. 5-tone has a code 3 too and keeps it; 2-tone has none, so
    // the code turns off until 24 is chosen; "Off" clears it.
    calls = {{{1, 3}, {1, 3}, {1, 3}, {0, 0}}};
    const auto work = [](WindowDriver& window) {
        window.editCell(Calls, 0, 1, "5-Tone");
        window.editCell(Calls, 1, 1, "2-Tone");
        window.editCell(Calls, 2, 1, "Off");
        EXPECT_EQ(window.column(Calls, 2), (QStringList{"3", "Off", "Off", "Off"}));
        EXPECT_EQ(offered(window, Calls, 2, 2), QStringList());
        EXPECT_EQ(offered(window, Calls, 1, 2), (QStringList{"Off", "24"}));
        window.editCell(Calls, 1, 2, "24");
    };
    expectCancelChangesNothing(work);
    edit(work);
    EXPECT_EQ(calls, (std::array<QCallData, 4>{{{3, 3}, {2, 24}, {0, 0}, {0, 0}}}));
}

TEST_F(OneKey, EntriesThatTheArrowKeysPassClearNothing)
{
    calls[0] = {1, 3};
    keys[0] = callTo(5, HotKeyPrivateCall);
    edit([](WindowDriver& window) {
        // The arrow passes 2-tone on its way to 5-tone. Were the code checked at each step, 3
        // would be lost there; it is checked only against the signalling that Return confirms.
        window.doubleClickCell(Calls, 0, 1);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) // there is no 2-tone code 3
            window.press(key);
        // Up and down again ends on the same call mode, so the contact must survive the mode
        // passed between.
        window.doubleClickCell(Keys, 0, CallMode);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return})
            window.press(key);
    });
    EXPECT_EQ(calls[0], (QCallData{3, 3}));
    EXPECT_EQ(keys[0], callTo(5, HotKeyPrivateCall));
}

TEST_F(OneKey, AValueThatNamesNothingStaysUntilItsCellIsEdited)
{
    // Signalling 9 is unknown: it shows as "Off", yet stays 9 in the data. The first row keeps its
    // missing code 7 because no cell of it is opened; opening either cell in the next two rows
    // clears theirs.
    calls = {{{1, 7}, {1, 7}, {1, 7}, {9, 0}}};
    edit([](WindowDriver& window) {
        EXPECT_EQ(window.row(Calls, 0), (QStringList{"1", "DTMF", "7"}));
        EXPECT_EQ(window.cell(Calls, 3, 1), "Off");
        offered(window, Calls, 1, 1);
        offered(window, Calls, 2, 2);
    });
    EXPECT_EQ(calls, (std::array<QCallData, 4>{{{1, 7}, {1, 0}, {1, 0}, {9, 0}}}));
}

TEST_F(OneKey, StatusTextsAreHeldTo32BytesAndAnEmptiedOneKeepsItsText)
{
    // The limit counts bytes of this code page, where 中 takes two: of 17 characters, 34 bytes, 16
    // remain.
    setAnsiCodePage(CodePage::SimplifiedChinese);
    texts[0].Valid = 1;
    texts[0].Content = u"Old";
    edit([](WindowDriver& window) {
        window.editCell(Texts, 0, 1, "  ");
        EXPECT_EQ(window.cell(Texts, 0, 1), "");
        window.editCell(Texts, 1, 1, " At home ");
        window.editCell(Texts, 31, 1, QString(17, u'中'));
    });
    EXPECT_EQ(texts[0].Valid, 0);
    EXPECT_EQ(texts[0].Content.text(), "Old");
    EXPECT_EQ(texts[1].Valid, 1);
    // The leading blank is kept, the trailing one is not: a NUL follows the text, and after it
    // comes a blank again.
    EXPECT_EQ(texts[1].Content.raw().first(10), QStringView(u" At home\0 ", 10));
    EXPECT_EQ(texts[31].Content.text(), QString(16, u'中'));
}

TEST_F(OneKey, OkWithoutAChangeOfFocusStoresTheOpenCell)
{
    // Built by hand instead of through edit(), so that accept() runs while the cell's editor is
    // still open; the dialog must take over its text before it stores.
    Frm_OneKey dialog(workspace);
    WindowDriver window(dialog);
    window.doubleClickCell(Texts, 2, 1);
    window.typeKeys("Mobile");
    dialog.accept();
    EXPECT_EQ(texts[2].Content.text(), "Mobile");
}

TEST_F(OneKey, ARowsValuesDecideWhichCellsOpen)
{
    // Each key opens further than the one before or shows a limit: without a target the kind stays
    // closed, even if one is stored, and the content opens for a message or a status text but not
    // for a group call or kind 5.
    keys[1] = {.CallAttr = 0};
    keys[2] = {.CallAttr = 1, .CallKind = HotKeyMessage};
    keys[3] = callTo(1, HotKeyGroupCall);
    keys[4] = callTo(1, HotKeyMessage);
    keys[5] = callTo(1, 5);
    keys[6] = callTo(1, HotKeyStateText);
    edit([](WindowDriver& window) {
        const QAbstractItemModel& model = *window.find<QAbstractItemView>(Keys).model();
        // One character for each column from Mode to Content: its number if the cell can be
        // edited, a dot if not.
        for (int row = 0;
             const char* expected : {"12....", "1.3...", "1.34..", "1.345.", "1.3456", "1.345.", "1.3456"}) {
            QString open;
            for (int column = Mode; column <= Content; ++column)
                open += model.index(row, column).flags() & Qt::ItemIsEditable ? QString::number(column) : ".";
            EXPECT_EQ(open, expected) << "Row " << row;
            ++row;
        }
    });
}

TEST_F(OneKey, HotKeysUseTheQuickCallsAndTextsOfTheOtherTabs)
{
    keys[2] = callTo(5, HotKeyPrivateCall);
    keys[3] = callTo(5, HotKeyPrivateCall);
    auto expected = keys;
    edit([](WindowDriver& window) {
        // These edits come first, since the hot keys below must offer them before anything is
        // stored.
        window.editCell(Calls, 1, 1, "DTMF");
        window.editCell(Texts, 6, 1, "Portable");

        window.editCell(Keys, 0, Menu, "Menu 13");
        window.editCell(Keys, 1, Mode, "Call");
        EXPECT_EQ(offered(window, Keys, 1, CallTarget), (QStringList{"Off", "QuickCall 2"}));
        window.editCell(Keys, 1, CallTarget, "QuickCall 2");

        EXPECT_EQ(offered(window, Keys, 2, Kind),
                  (QStringList{"Off", "Private Call", "Message", "Type 5", "Status Text"}));
        window.editCell(Keys, 2, Kind, "Message");
        window.editCell(Keys, 2, Content, "50");
        // The line break in the message shows as a bar, which keeps the cell to one line.
        EXPECT_EQ(window.cell(Keys, 2, Content), "Back|soon");

        window.editCell(Keys, 3, Kind, "Status Text");
        window.editCell(Keys, 3, Content, "7");
        EXPECT_EQ(window.cell(Keys, 3, Content), "Portable");
        window.editCell(Keys, 3, CallMode, "Analog"); // there is no quick call 5
    });
    expected[0].MenuType = 13;
    expected[1].Kind = 0;
    expected[1].CallList = 2;
    expected[2] = callTo(5, HotKeyMessage, 50);
    // Contact 5 has no counterpart among the four quick calls, so the target is cleared, but the
    // kind and the text number stay.
    expected[3] = {.CallAttr = 1, .CallList = 0, .CallKind = HotKeyStateText, .Content_ID = 7};
    EXPECT_EQ(keys, expected);
}

TEST_F(OneKey, AContactChangesOnlyWhenOneIsPickedAndGivesTheCallItsKind)
{
    test::putContact(data, 7, "Twin", 91); // the ID and the call type of the first
    keys[0] = callTo(8, HotKeyPrivateCall);
    keys[1] = keys[2] = callTo(5, HotKeyPrivateCall);
    edit([](WindowDriver& window) {
        // The cell is a column of the picker's first row; without one, Escape closes the picker.
        const auto pick = [&](int key, std::optional<int> cell) {
            // Registered before the double click, which is what opens the picker.
            window.onDialog("Frm_Contact_Sel", [cell](WindowDriver& picker) {
                cell ? picker.doubleClickCell("Contacts", 0, *cell) : picker.press(Qt::Key_Escape);
            });
            window.doubleClickCell(Keys, key, CallTarget);
        };
        pick(0, std::nullopt);
        pick(1, 3); // Off, Ann, Club, Twin
        pick(2, 0);
        EXPECT_EQ(window.cell(Keys, 1, CallTarget), "Twin");
    });
    // The cancelled pick keeps contact 8, but the private call stored with it becomes a group
    // call, as the contact is.
    EXPECT_EQ(keys[0], callTo(8, HotKeyGroupCall));
    // Twin is stored by its row, 7 + 1, though Club has the same ID and call type and a search by
    // those would find it first.
    EXPECT_EQ(keys[1], callTo(8, HotKeyGroupCall));
    // Picking "Off" clears the kind along with the contact.
    EXPECT_EQ(keys[2], callTo(0, 0));
}

TEST_F(OneKey, NumbersOutsideTheirTablesNameNothing)
{
    // Each number lies outside its table: quick call 5 of 4, text 50 of 32, a contact and a
    // message too high. The lowest int would overflow if 1 were taken from it to get a row.
    keys[0] = {.CallAttr = 1, .CallList = 5};
    keys[1] = callTo(10001, HotKeyStateText, 50);
    keys[2] = callTo(std::numeric_limits<int>::min(), HotKeyMessage, 101);
    keys[3] = {.Kind = 7, .MenuType = -1, .CallAttr = 9, .CallList = 1, .CallKind = 99, .Content_ID = -4};
    const auto before = keys;
    edit([](WindowDriver& window) {
        EXPECT_EQ(window.column(Keys, CallTarget).first(4), (QStringList{"Off", "", "Off", ""}));
        EXPECT_EQ(window.column(Keys, Content).first(4), QStringList(4, "Off"));
    });
    // Showing such values as "Off" or blank must not write that back when the dialog is accepted.
    EXPECT_EQ(keys, before);
}

TEST_F(OneKey, FitsInEveryLanguage)
{
    // Fills the target, kind and content cells, so that the check sees them with text.
    keys[1] = callTo(5, HotKeyMessage, 50);
    test::checkInEveryLanguage<Frm_OneKey>(workspace);
}

} // namespace
} // namespace radio

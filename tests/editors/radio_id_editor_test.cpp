/*
 * Tests the radio ID editor on a data set whose row 0 is Home with number 1234. The editor opens
 * on the workspace's current row, so a test that needs another row sets it before building the
 * editor. OK, Next and Prev store the row shown, and a refused record keeps the window where it
 * is. Each test reads the data set afterwards to see what was really stored.
 */
#include "editors/radio_id_editor.h"
#include "model/text_ids.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

#include <QTest>

#include <gmock/gmock.h>

namespace radio {
namespace {

using testing::ElementsAre;

struct RadioIDEditor : testing::Test {
    // The CC is set so that a store can be seen to leave it alone.
    RadioIDEditor() { test::putRadioID(data, 0, "Home", 1234).CC = 9; }

    test::TempProgramFolder folder;
    Workspace workspace{folder};
    DataSet& data = workspace.data();
};

TEST_F(RadioIDEditor, HoldsTheNumberToTheDmrIds)
{
    Frm_X_Person editor(workspace);
    test::WindowDriver window(editor);
    // Numbers are held to 1 to 16776415, letters are dropped and leading zeros go.
    for (const auto& [typed, shown] :
         {std::pair{"0", "1"}, {"99999999", "16776415"}, {"x", ""}, {"00012", "12"}}) {
        window.enter("RadioID", typed);
        EXPECT_EQ(window.text("RadioID"), shown);
    }
    // The paste is refused as a whole, so the 12 from the last pass is what OK stores.
    window.paste("RadioID", "1e3");
    window.ok();
    EXPECT_EQ(std::pair(data.Person[0].Code, int{data.Person[0].CC}), std::pair(12, 9));
}

TEST_F(RadioIDEditor, StepsOnlyAfterAStoreAndCancelDropsOnlyTheLastRow)
{
    workspace.setCurListRow(ListKind::RadioIDs, 248);
    Frm_X_Person editor(workspace);
    test::WindowDriver window(editor);
    // The numbers are compared by value, so 01234 repeats Home's 1234. The name is compared
    // without the space at its end.
    window.type("RadioID", "01234");
    window.click("Command_Next");
    window.type("RadioID", "77");
    window.type("RadioIDName", "Home ");
    window.click("Command_Next");
    EXPECT_THAT(window.takeMessages(),
                ElementsAre(GetLangText(Message::IDRepeated), GetLangText(Message::NameRepeated)));
    EXPECT_EQ(window.title(), "Radio ID---249");
    EXPECT_FALSE(data.Person.used(248));

    // An empty name is no obstacle: the record is stored under a name made for it, "Radio 1".
    window.type("RadioIDName", "");
    window.click("Command_Next");
    EXPECT_EQ(window.title(), "Radio ID---250");
    EXPECT_FALSE(window.isEnabled("Command_Next"));
    window.type("RadioID", "88");
    // Row 248 was stored when Next left it, so Cancel can drop only the 88 on row 249. The
    // workspace's current row has followed the editor there.
    window.cancel();
    EXPECT_EQ(data.Person[248].Name.text(), "Radio 1");
    EXPECT_FALSE(data.Person.used(249));
    EXPECT_EQ(workspace.CurListRow(ListKind::RadioIDs), 249);
}

TEST_F(RadioIDEditor, AltOStoresWhatIsStillBeingTypedInEveryLanguage)
{
    // The Chinese captions carry their key after the text ("确定(&O)").
    for (const Language language :
         {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        loadLanguage(test::builtProgramFolder(), language);
        Frm_X_Person editor(workspace);
        test::WindowDriver window(editor);
        // Each language gets its own name, so a value stored in an earlier pass cannot satisfy the
        // check.
        const QString name = QString("Away %1").arg(static_cast<int>(language));
        window.type("RadioIDName", name);
        ASSERT_EQ(window.focused(), "RadioIDName");
        window.press(Qt::Key_O, Qt::AltModifier);
        // The shortcut's click is delayed by the button's animation, so the window closes a moment
        // later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isOpen(); }));
        EXPECT_EQ(data.Person[0].Name.text(), name);
    }
}

TEST_F(RadioIDEditor, EmptyingTheNumberDeletesTheRecordAndMovesItsChannels)
{
    test::putRadioID(data, 3, "Club", 55);
    Frm_X_Person editor(workspace);
    test::WindowDriver window(editor);
    EXPECT_FALSE(window.isEnabled("Command_Prev"));
    window.type("RadioID", "");
    window.ok();
    EXPECT_FALSE(data.Person.used(0));
    // Deletion only marks the row unused and its old number stays. Channel 0, which used row 0,
    // goes over to row 3, the ID that is left.
    EXPECT_EQ(data.Person[0].Code, 1234);
    EXPECT_EQ(data.ChannelDadas[0].Own_ID, 3);
    test::checkInEveryLanguage<Frm_X_Person>(workspace);
}

} // namespace
} // namespace radio

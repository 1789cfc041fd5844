/*
 * Drives the contact dialog, for both the contact list and the contact database, and the dialog
 * that collects friends from that database. The contact tests start from one group call and one
 * private call and check which entries are refused, stored or treated as a deletion, both with OK
 * and when moving to a neighbouring row. The friends tests check the search, the limit of the
 * list, and that the marks in the database change when OK is pressed. Messages are collected as
 * they appear and compared in order.
 */
#include "editor_fixture.h"
#include "editors/friends_dialog.h"
#include "model/list_checks.h"
#include "model/text_ids.h"

#include <QCoreApplication>

namespace radio {
namespace {

using testing::ElementsAre;

constexpr TextId LastGroupCall = T(99006, "The last group call cannot be deleted or given…");

// Row 0 is the group call that the rules about the last one protect. Row 1 has a city, which the
// dialog for this list does not show and so must not lose.
struct ContactEditor : test::EditorTest {
    ContactEditor()
    {
        test::putContact(data, 0, "Group", 91);
        test::putContact(data, 1, "Ann", 1234, PrivateCall).City = u"Bonn";
    }
};

TEST_F(ContactEditor, RefusesRepeatsAndGivesANewContactNothingOfAnother)
{
    // Leaves a deleted record with old remarks in row 2. A contact created there must start blank,
    // which the comparison with expected proves.
    test::putContact(data, 2, "Deleted", 5, PrivateCall).Valid = 0;
    data.Contacts.edit(2).Remarks = u"Old";
    auto& window = open(ListKind::Contacts, 1);
    EXPECT_FALSE(window.isShown("City"));
    window.click("Command_Next");
    EXPECT_EQ(data.Contacts[1].City.text(), "Bonn");
    EXPECT_EQ(window.text("Name") + window.text("CallType"), "Contact 1Group Call");

    // Numbers above the limit are brought down to it as soon as the entry is finished.
    window.enter("Number", "99999999");
    EXPECT_EQ(window.text("Number"), "16776415");
    // The leading zero is ignored, so this is 91, the number of the group call in row 0, and the
    // first OK is refused. As a private call the same number is accepted, and the second OK fails
    // on the name alone.
    window.type("Number", "091");
    window.ok();
    window.choose("CallType", "Private Call");
    window.choose("CallAlert", "Ring");
    window.type("Name", "Ann");
    window.ok();
    expectMessages({Message::IDRepeated, Message::NameRepeated});
    EXPECT_FALSE(data.Contacts.used(2));

    ASSERT_TRUE(workspace.settings().setSameName(true));
    window.ok();
    ContactData expected{.ID = 3, .Valid = 1, .Call_Type = PrivateCall, .Code = 91, .Ring = 1};
    expected.Name = u"Ann";
    EXPECT_EQ(data.Contacts[2], expected);
}

TEST_F(ContactEditor, ProtectsTheLastGroupCallAndRelinksAfterADeletion)
{
    // Three ways to lose the last group call: no number, no name, another type. Each must be
    // refused with the same message.
    const std::function<void(test::WindowDriver&)> attempts[]{
        [](auto& window) { window.type("Number", ""); },
        [](auto& window) { window.type("Name", ""); },
        [](auto& window) { window.choose("CallType", "Private Call"); },
    };
    for (const auto& attempt : attempts) {
        auto& window = open(ListKind::Contacts, 0);
        attempt(window);
        window.ok();
        expectMessages({LastGroupCall});
    }
    // The channel refers to the contact that is about to be deleted, so it has to be moved to the
    // remaining row 0.
    data.ChannelDadas.edit(0).Call_ID = 1;
    auto& window = open(ListKind::Contacts, 1);
    window.type("Name", "");
    window.ok();
    EXPECT_FALSE(data.Contacts.used(1));
    // The deleted row still holds its name; it merely no longer counts as used.
    EXPECT_EQ(data.Contacts[1].Name.text(), "Ann");
    EXPECT_EQ(data.ChannelDadas[0].Call_ID, 0);
}

TEST_F(ContactEditor, KeepsOneAllCallAndNeverDeletesOverANumberThatItEmptied)
{
    auto& window = open(ListKind::Contacts, 2);
    window.choose("CallType", "All Call");
    EXPECT_FALSE(window.isEnabled("Number") || window.isEnabled("CallAlert"));
    window.click("Command_Prev");
    // The fields are locked for an all call, and saving fills in its fixed number.
    EXPECT_EQ(data.Contacts[2].Code, AllCallId);

    window.choose("CallType", "All Call");
    // A second all call is turned down: the number comes back, but the type falls to "Group Call"
    // and not to the earlier private call.
    EXPECT_EQ(window.text("Number") + window.text("CallType"), "1234Group Call");
    // Typing the all call number by hand is no way round the rule. Next is refused twice, and the
    // row must not be deleted either.
    window.type("Number", "16777215");
    window.click("Command_Next");
    window.click("Command_Next");
    expectMessages({Message::IDRepeated, Message::IDRepeated});
    EXPECT_TRUE(data.Contacts.used(1));
    window.type("Number", "5");
    window.click("Command_Next");

    // Leaving "All Call" empties the number. That was the dialog's doing, so OK must not read it
    // as a wish to delete, but puts the focus on the field.
    window.choose("CallType", "Private Call");
    window.ok();
    expectMessages({});
    EXPECT_TRUE(window.isOpen() && data.Contacts.used(2));
    EXPECT_EQ(window.focused(), "Number");
    // Typing and erasing a digit makes the empty number the user's own, and now OK deletes the
    // contact.
    window.typeKeys("1");
    window.press(Qt::Key_Backspace);
    window.ok();
    EXPECT_FALSE(data.Contacts.used(2));
}

TEST_F(ContactEditor, TheAllCallTakesTheNumberForGoodOnlyWhenItsListIsLeft)
{
    auto& window = open(ListKind::Contacts, 1);
    window.choose("CallType", "All Call");
    // Moves through the open choice without leaving the list, so the number is still remembered
    // and returns.
    window.press(Qt::Key_Home);
    EXPECT_EQ(window.text("Number") + window.text("CallType"), "1234Private Call");

    window.choose("CallType", "All Call");
    // Leaving the list makes the loss final, and the next type starts with an empty number.
    window.focus("Name");
    window.choose("CallType", "Private Call");
    EXPECT_EQ(window.text("Number"), "");
}

TEST_F(ContactEditor, EditsTheDatabaseToTheEndOfAPageWithItsOwnAllCall)
{
    // The contact list already has an all call. The database counts its own, so the one created
    // below must still be accepted.
    test::putContact(data, 5, "All", AllCallId, AllCall);
    ContactData& pal = data.RX_Contacts.edit(39998) = data.Contacts[1];
    // Set so that the last check can show the mark being dropped when the contact becomes an all
    // call.
    pal.MyFriend = 1;
    auto& window = open(ListKind::ContactDatabase, 39998);
    EXPECT_THAT(window.entries("CallAlert"), ElementsAre("None", "Ring", "Friend Online Alert"));
    window.type("Number", "16777215");
    window.click("Command_Next");
    EXPECT_EQ(window.title(), "Database Contact---40000");
    EXPECT_FALSE(window.isEnabled("Command_Next"));

    ContactData expected{.ID = 40000, .Valid = 1, .Code = 7};
    expected.Name = u"Contact 1";
    window.type("Number", "7");
    // The assignment fills expected and supplies the typed text at once, so the two cannot differ.
    window.type("CallSign", (expected.CallSign = u"DL1ABC").text());
    window.type("City", (expected.City = u"Mainz").text());
    window.type("State", (expected.Prov = u"RP").text());
    window.type("Country", (expected.Country = u"Germany").text());
    window.type("Remarks", (expected.Remarks = u"Club").text());
    window.click("Command_Prev");
    EXPECT_EQ(data.RX_Contacts[39999], expected);
    window.ok();
    const ContactData& all = data.RX_Contacts[39998];
    EXPECT_THAT((std::array<int, 4>{all.Valid, all.Code, all.Call_Type, all.MyFriend}),
                ElementsAre(1, AllCallId, AllCall, 0));
}

struct Friends : test::EditorTest {
    int friendCount() const
    {
        int count = 0;
        data.RX_Contacts.forEachUsed([&](int, const ContactData& contact) { count += isFriend(contact); });
        return count;
    }
};

TEST_F(Friends, AreFoundByWholeTextsOneAfterTheOther)
{
    test::fillContactDatabase(data, 5);
    // Three equal names, but row 1 becomes a group call, which the search skips. It is therefore
    // to find rows 2 and 4, shown as numbers 3 and 5.
    for (const int row : {1, 2, 4})
        data.RX_Contacts.edit(row).Name = u"ANN";
    data.RX_Contacts.edit(1).Call_Type = GroupCall;
    data.RX_Contacts.edit(0).MyFriend = 1;
    Frm_Friend dialog(workspace);
    test::WindowDriver window(dialog);
    // Fills the three fields, searches with Return and tells by the Add button whether something
    // was found.
    const auto finds = [&](const QString& id, const QString& name, const QString& callSign) {
        window.type("DMR ID", id);
        window.type("Name", name);
        window.type("Call Sign", callSign);
        window.press(Qt::Key_Return);
        return window.isEnabled("CommandIn");
    };
    window.click("CommandOut");
    EXPECT_FALSE(finds("abc", "", ""));
    EXPECT_THAT(window.takeMessages(),
                ElementsAre(GetLangText(T(99026, "Select the friend to remove first.")),
                            GetLangText(T(99126, "Enter a DMR ID, a name or a call sign."))));
    EXPECT_TRUE(finds("1314187", "", "k3"));
    // A part of a name, a number nobody has, a call sign of another contact and an existing friend
    // must all fail. One success would end the chain early and leave fewer than four messages.
    EXPECT_FALSE(finds("", "an", "") || finds("9e9", "ann", "") || finds("1314187", "", "k2") ||
                 finds("1000000", "", ""));
    EXPECT_EQ(window.takeMessages(),
              QStringList(4, GetLangText(T(99127, "No private call that is not yet listed matches."))));

    // Text that is no number is ignored when a name is given, whereas "9e9" above counted as a
    // number.
    EXPECT_TRUE(finds("abc", "ann", ""));
    EXPECT_EQ(window.text("SearchResult"), "No.:3\nDMR ID:1209458\nName:ANN\nCall Sign:K2\n");
    window.click("CommandIn");
    EXPECT_FALSE(window.isEnabled("CommandIn"));
    // The same search goes on behind the contact just added and so finds number 5.
    window.click("Command_Search");
    window.click("CommandIn");
    EXPECT_THAT(window.column("Friends", 0), ElementsAre("3", "5", "1"));
    window.clickCell("Friends", 2);
    window.click("CommandOut");
    // The second click needs no new selection: it removes number 3, so number 5 is left.
    window.click("CommandOut");
    // Removal affects the dialog's list first; the database keeps the mark until OK.
    EXPECT_TRUE(isFriend(data.RX_Contacts[0]));
    window.ok();
    EXPECT_TRUE(isFriend(data.RX_Contacts[4]));
    EXPECT_EQ(friendCount(), 1);
}

TEST_F(Friends, BeyondTheLimitAreReportedOnceAndKeepTheirMarks)
{
    test::fillContactDatabase(data, 1004);
    for (int row = 1; row < 1004; ++row)
        data.RX_Contacts.edit(row).MyFriend = 1;
    Frm_Friend dialog(workspace);
    // Must exist before the dialog is shown, because the message about too many friends appears
    // while it opens, before there is a driver.
    test::Prompts opening;
    opening.letRun("Frm_Friend");
    dialog.show();
    QCoreApplication::processEvents();
    test::WindowDriver window(dialog);
    window.type("DMR ID", "1000000");
    window.click("Command_Search");
    window.click("CommandIn");
    EXPECT_EQ(window.takeMessages(),
              QStringList(2, GetLangText(T(99129, "The friends list can show at most 1000 entries."))));
    window.clickCell("Friends", 0);
    window.click("CommandOut");
    window.ok();
    // Of 1003 friends one was removed. The ones beyond the 1000 shown keep their marks; saving
    // just the visible list would leave fewer.
    EXPECT_EQ(friendCount(), 1002);
}

} // namespace
} // namespace radio

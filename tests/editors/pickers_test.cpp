/*
 * Tests the member picker inside a small dialog of its own, and the contact picker together with
 * the order it lists contacts in. The member picker works on the dialog's two row vectors, so a
 * test reads the result from them or from the list columns. The contact picker blocks until it
 * closes, so its clicks and keys are handed to Prompts before the call. What it returns is a
 * contact's row in the data set, not its place in the window.
 */
#include "editors/contact_order.h"
#include "editors/contact_picker.h"
#include "editors/member_picker.h"
#include "support/data_builders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <random>

namespace radio {
namespace {

using test::WindowDriver;
using testing::ElementsAre;

struct MembersDialog : FormDialog {
    /// With a Next button, as a record editor has.
    explicit MembersDialog(bool withNext = false) : FormDialog("MembersDialog", "Members", nullptr)
    {
        if (withNext)
            addButton("Command_Next", T(100011, "Next"), [this] { ++nextPresses; });
        // The names by row are e, D, c, B, a, f. Their mixed case shows whether sorting ignores
        // case, and the string limits the rows to 0 to 5.
        MemberPicker::add(body(),
                          {.available = {available, "Available", "Left", MemberPicker::Order::ByNumber},
                           .members = {members, "Members", "Right"},
                           .capacity = 4,
                           .name = [](int row) { return QString(QChar("eDcBaf"[row])); }});
    }

    std::vector<int> available{4, 0, 1, 3, 5};
    std::vector<int> members{2};
    int nextPresses = 0;
};

TEST(MemberPicker, MovesTheSelectionUpToTheCapacity)
{
    MembersDialog dialog;
    WindowDriver window(dialog);
    for (const char* button : {"CommandIn", "CommandOut", "MoveUp"})
        window.click(button);
    EXPECT_THAT(window.takeMessages(),
                ElementsAre(GetLangText(T(99002, "Select an entry first.")),
                            GetLangText(T(99003, "Select the member to remove first.")),
                            GetLangText(T(99002, "Select an entry first."))));

    // By number the left list is 0, 1, 3, 4, 5, so row 3 is 4. The presses add 4, 5 and, after the
    // wrap, 0. The fourth finds the list full at four members and does nothing, without a message.
    window.clickCell("Left", 3);
    for (int press = 0; press < 4; ++press)
        window.click("CommandIn"); // the selection moves on, from the last to the first
    EXPECT_THAT(dialog.members, ElementsAre(2, 4, 5, 0));
    EXPECT_THAT(window.takeMessages(), testing::IsEmpty());

    // The double click returns 2 and moves the selection on to 4, which CommandOut returns next.
    // Its name, a, lands at the end of the sorted B, c, D: the name button sorts once and does not
    // keep the list sorted.
    window.doubleClickCell("Right", 0);
    EXPECT_THAT(window.column("Left", 0), ElementsAre("2", "3", "4"));
    window.click("AvailableByName");
    window.click("CommandOut");
    EXPECT_THAT(window.column("Left", 1), ElementsAre("B", "c", "D", "a"));

    window.clickCell("Left", 1);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Return})
        window.press(key);
    EXPECT_THAT(window.column("Left", 1), ElementsAre("B", "c", "D"));
    test::checkInEveryLanguage<MembersDialog>();
}

TEST(MemberPicker, BothNameButtonsShareAKeyThatNoOtherCaptionHas)
{
    const struct {
        bool withNext;
        const char* caption;
        Qt::Key key;
    } cases[] = {{false, "&Name", Qt::Key_N}, {true, "N&ame", Qt::Key_A}};
    for (const auto& [withNext, caption, key] : cases) {
        SCOPED_TRACE(caption);
        MembersDialog dialog(withNext);
        WindowDriver window(dialog);
        for (const char* button : {"AvailableByName", "MembersByName"})
            EXPECT_EQ(window.find<QPushButton>(button).text(), caption);
        // Qt does not press a button when two share a shortcut; it only moves the focus to one of
        // them. Space then does the pressing.
        window.press(key, Qt::AltModifier);
        EXPECT_EQ(window.focused(), "AvailableByName") << "the key goes to the first of the two";
        window.press(Qt::Key_Space);
        EXPECT_THAT(window.column("Left", 1), ElementsAre("a", "B", "D", "e", "f"));
        if (withNext) {
            window.press(Qt::Key_N, Qt::AltModifier);
            // A shortcut presses its button with a short animation, so the click arrives only
            // after the event loop has run for a while.
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.nextPresses == 1; }));
        }
    }
}

TEST(MemberPicker, OrdersTheMembers)
{
    MembersDialog dialog;
    dialog.available = {};
    dialog.members = {2, 0, 3, 1};
    WindowDriver window(dialog);
    window.click("MembersByID");
    // The list is now 0, 1, 2, 3 with 1 and 2 selected. The first MoveDown carries both past 3;
    // the second finds them at the end and must not change their order.
    window.clickCell("Right", 1);
    window.clickCell("Right", 2, 0, Qt::ControlModifier);
    window.click("MoveDown");
    window.click("MoveDown");
    EXPECT_THAT(dialog.members, ElementsAre(0, 3, 1, 2));
    window.clickCell("Right", 1);
    window.click("MoveUp");
    window.click("MoveUp");
    EXPECT_THAT(dialog.members, ElementsAre(3, 0, 1, 2));
}

TEST(ContactPicker, OrdersEqualNamesAsAnExchangeSortDoes)
{
    // The fixed seed gives the same contacts on every run. Few names make many ties, and the
    // random steps leave unused rows between the contacts.
    std::mt19937 random(7);
    for (const unsigned names : {1, 2, 5, 30}) {
        DataSet data;
        std::vector<int> expected;
        for (int row = 0; row < 300; row += 1 + static_cast<int>(random() % 2)) {
            test::putContact(data, row, QChar(static_cast<char16_t>(u'R' + random() % names)), row + 1);
            expected.push_back(row);
        }
        // An exchange sort is not stable, and the order of ties is what this loop pins down. Rows
        // 0, 1, 2 named b, b, a give 2, 1, 0: swapping a to the front sends the first b behind the
        // second. A stable sort would give 2, 0, 1.
        for (auto first = expected.begin(); first != expected.end(); ++first) {
            for (auto later = first + 1; later != expected.end(); ++later) {
                if (data.Contacts[*first].Name.view() > data.Contacts[*later].Name.view())
                    std::iter_swap(first, later);
            }
        }
        EXPECT_EQ(contactsByName(data), expected) << names;
    }
}

TEST(ContactPicker, MarksTheCurrentContactAndGivesTheRowPicked)
{
    DataSet data;
    test::putContact(data, 0, "b", 91);
    test::putContact(data, 2, "", 92);
    test::putContact(data, 5, "B", 93, PrivateCall);
    test::putContact(data, 9, "b", 94);
    test::Prompts prompts;
    prompts.onDialog("Frm_Contact_Sel", [](WindowDriver& picker) {
        // The contact without a name is left out; it would sort before B. The current contact
        // alone shows its number and call type.
        EXPECT_THAT(picker.row("Contacts", 0), ElementsAre("Off", "B", "b(91)(Group Call)", "b", "", ""));
        // Column 4 is blank. Neither the double click nor Return closes the picker there, and Left
        // then reaches the second b, at row 9.
        picker.doubleClickCell("Contacts", 0, 4);
        picker.press(Qt::Key_Return);
        picker.press(Qt::Key_Left);
        EXPECT_THAT(picker.row("Contacts", 0), ElementsAre("Off", "B", "b", "b(94)(Group Call)", "", ""));
        picker.press(Qt::Key_Return);
    });
    EXPECT_EQ(pickContact(data, 0, true, nullptr), 9);

    prompts.onDialog("Frm_Contact_Sel",
                     [](WindowDriver& picker) { picker.doubleClickCell("Contacts", 0, 0); });
    // Off is a choice and gives NoContact, while Escape gives no value at all, so a caller can
    // tell the two apart.
    EXPECT_EQ(pickContact(data, 0, true, nullptr), NoContact);
    prompts.onDialog("Frm_Contact_Sel", [](WindowDriver& picker) { picker.press(Qt::Key_Escape); });
    EXPECT_EQ(pickContact(data, 0, false, nullptr), std::nullopt);
    test::checkInEveryLanguage<Frm_Contact_Sel>(data, 5, false);
}

} // namespace
} // namespace radio

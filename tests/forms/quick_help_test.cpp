/*
 * Checks that the help text in a dialog follows the focus, and that damaged help files are
 * refused. Both tests build on one small help file: the first loads it and moves through a dialog
 * whose fields have keys at several depths, the second spoils one place at a time and expects the
 * parser to give nothing.
 */
#include "forms/form_dialog.h"
#include "forms/quick_help.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

#include <gtest/gtest.h>

namespace radio {
namespace {

// The first line gives five slots, 0 to 4, and four entries; slot 3 stays unused. The numbers
// after a text link to the previous and next sibling, the parent and the two ends of the children,
// with -1 for none.
const QByteArray SoundFile = R"(5,4
0,"Main","Main page",-1,1,-1,-1,-1
1,"Page  ","The page, whole",0,-1,-1,2,2
2,"Frame","The frame",-1,-1,1,4,4
4,"Inner","The tip",-1,-1,2,-1,-1
)";

struct HelpedDialog : FormDialog {
    HelpedDialog() : FormDialog("Helped", "Helped", nullptr)
    {
        setHelpPage("Page");
        body().check("Untagged", {}, value).named("Untagged");
        Section& frame = body().group("Frame", "Frame");
        frame.check("Inner", "Inner", value);
        // The key differs from the file in case only and must still find the tip.
        frame.check("Other case", "inner", value);
        // A field without a key shows the text of the frame around it, or that of the page if no
        // frame has one.
        frame.check("Plain", {}, value).named("Plain");
    }

    int value = 0;
};

TEST(QuickHelp, FollowsTheFocusThroughNestedKeys)
{
    const test::TempProgramFolder folder;
    folder.write("Help/english.HPT", SoundFile);
    ASSERT_TRUE(quickHelp().LoadQuickHelp(folder));
    HelpedDialog dialog;
    test::WindowDriver window(dialog);
    EXPECT_EQ(window.text("Text_QH"), "The page, whole");
    for (const auto& [field, tip] : {std::pair{"Inner", "The tip"},
                                     {"inner", "The tip"},
                                     {"Plain", "The frame"},
                                     {"Untagged", "The page, whole"}}) {
        window.focus(field);
        EXPECT_EQ(window.text("Text_QH"), tip) << field;
    }
    // The help is shared by the whole program, so it is emptied before another test runs.
    quickHelp().unload();
}

TEST(QuickHelp, ADamagedFileIsUnreadable)
{
    const auto changed = [](const char* from, const char* to) {
        // This works on a copy. A pattern that matches nothing would return the file undamaged,
        // and the check below would fail.
        return QByteArray(SoundFile).replace(from, to);
    };
    for (const QByteArray& file : {
             // Cutting four bytes takes the last number off the last entry.
             QByteArray(), QByteArray("0,0"), SoundFile.chopped(4),
             changed("5,4", "2000000000,4"), // more slots than the file can hold
             changed("4,\"Inner", "5,\"Inner"), // a node outside the tree
             changed("1,4,4", "1,5,5"), // a link outside it
             changed("tip\",-1,-1", "tip\",-1,4"), // a ring of siblings
             changed("-1,-1,2,-1,-1", "-1,-1,2,1,1"), // a ring of children
             changed("page\",-1,1", "page\",-1,second"), // no number
         })
        EXPECT_FALSE(HelpTree::parse(file)) << file.constData();
}

} // namespace
} // namespace radio

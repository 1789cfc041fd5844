/*
 * Feeds simulated clicks and keys to a three-row grid in a dialog and compares the shown cells
 * with the stored rows. The dialog owns the rows and the columns reach them through callbacks by
 * row number, so what a cell editor stores can be read straight from the dialog. The tests differ
 * in what a double click on an empty row does.
 */
#include "forms/edit_grid.h"
#include "forms/form_dialog.h"
#include "support/window_driver.h"

#include <gmock/gmock.h>

namespace radio {
namespace {

using testing::ElementsAre;

struct GridDialog : FormDialog {
    struct Row {
        QString code;
        int kind = 0;
        QString name = "old";
        int picks = 0;
    };

    explicit GridDialog(EmptyRow emptyRow) : FormDialog("Grid", "Grid", nullptr)
    {
        EditGrid& grid = body().grid("No.", "Codes", std::ssize(rows));
        // Emptiness hangs on the code alone: a fresh row shows blank cells although its name is
        // "old".
        grid.emptyWhen([this](int row) { return rows[row].code.isEmpty(); }, emptyRow);
        grid.text(
                "Code", [this](int row) -> TextValue { return rows[row].code; }, TextRule::hex(3))
            .onEnter(Enter::NextCell);
        grid.choice(
                "Kind", [this](int row) -> IntValue { return rows[row].kind; }, listOf({"Plain", "Named"}))
            .onEnter(Enter::NextRow);
        grid.text(
                "Name", [this](int row) -> TextValue { return rows[row].name; }, TextRule::anyText(8))
            .editableWhen([this](int row) { return rows[row].kind == 1; });
        grid.picker(
            "Picks", [this](int row) { return QString::number(rows[row].picks); },
            [this](int row) { ++rows[row].picks; });
    }

    std::array<Row, 3> rows;
};

TEST(EditGrid, EnterWalksTheCellsAndOkStoresTheOpenOne)
{
    GridDialog dialog(EmptyRow::OpensNothing);
    test::WindowDriver window(dialog);
    window.doubleClickCell("Codes", 2, 2);
    EXPECT_FALSE(window.cellEditor("Codes"));
    EXPECT_THAT(window.row("Codes", 2), ElementsAre("3", "", "", "", ""));

    // The x is no hex digit and is dropped, and the rest turns upper case: "axb" becomes "AB".
    window.editCell("Codes", 2, 1, "axb");
    window.press(Qt::Key_Down);
    // Return in the kind of the last row leads back to the first, so the next key acts on row 0.
    window.press(Qt::Key_Return);
    EXPECT_THAT(window.row("Codes", 2), ElementsAre("3", "AB", "Named", "old", "0"));

    window.press(Qt::Key_Return); // an empty code leads to the next row
    window.typeKeys("12");
    // The editor of row 1 is still open here: OK has to store its "12" without a Return.
    window.ok();
    EXPECT_EQ(dialog.rows[0].code, "");
    EXPECT_EQ(dialog.rows[1].code, "12");
}

TEST(EditGrid, ARowsValuesDecideWhatOpens)
{
    GridDialog dialog(EmptyRow::OpensKeyCell);
    test::WindowDriver window(dialog);
    window.doubleClickCell("Codes", 0, 3);
    // The empty row opened its code instead of the name that was hit, so the 7 lands in the code.
    window.typeKeys("7");
    // Leaving the code stores the 7; the name stays closed because the kind is still 0.
    window.doubleClickCell("Codes", 0, 3);
    EXPECT_EQ(dialog.rows[0].code, "7");
    EXPECT_FALSE(window.cellEditor("Codes"));

    window.editCell("Codes", 0, 2, "Named");
    window.editCell("Codes", 0, 3, "new");
    window.typeKeys("dropped");
    // Escape drops the text of the open cell only: the name stays "new" and the dialog stays open.
    window.press(Qt::Key_Escape);
    window.doubleClickCell("Codes", 0, 4);
    window.screenshot("Grid");
    EXPECT_THAT(window.row("Codes", 0), ElementsAre("1", "7", "Named", "new", "1"));
    EXPECT_TRUE(window.isOpen());
}

} // namespace
} // namespace radio

/*
 * Drives the list grid of a running main window by key, mouse, wheel and menu, and checks what
 * becomes of the rows. Each test starts the program afresh through the fixture, whose new data set
 * holds Channel 1 and Channel 2 in the first two rows. The helpers choose a list and a current
 * row, read channel names back through the grid's model, or open the context menu and report its
 * entries.
 */
#include "main_window_fixture.h"

#include "support/data_builders.h"

#include <QMenu>

namespace radio {
namespace {

using namespace test;
using enum ListKind;

struct GridEditing : MainWindowTest {
    GridEditing() { start(); }

    void goTo(ListKind kind, int row)
    {
        window->ShowGrid(kind);
        workspace->setCurListRow(kind, row);
        window->grid().setFocus();
    }

    QString channelNames(int count)
    {
        // An empty row still adds its empty name, so gaps show up as neighbouring or trailing
        // commas.
        QStringList names;
        for (int row = 0; row < count; ++row)
            names << window->grid().model()->index(row, 7).data().toString();
        return names.join(u',');
    }

    QMenu* rightClick(QWidget* widget, QPoint position)
    {
        // The event is handled before sendEvent returns, so the menu has to be shown without
        // blocking. The result is null when no menu popped up. A caller closes the menu it gets,
        // or the next call could find that one as the active popup.
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
        QApplication::sendEvent(widget, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    QMenu* rightClick(int row)
    {
        const QModelIndex cell = window->grid().model()->index(row, 0);
        window->grid().scrollTo(cell);
        return rightClick(window->grid().viewport(), window->grid().visualRect(cell).center());
    }

    /// The keys of the entries that the context menu offers.
    QString offered(ListKind kind, int row)
    {
        window->ShowGrid(kind);
        QMenu* menu = rightClick(row);
        QString keys;
        // An enabled entry adds its letter and a disabled one a dash: "CX-ID" means that only the
        // third entry, paste, is disabled. The literal has five letters, so a sixth menu entry
        // needs a sixth letter here.
        for (int i = 0; i < menu->actions().size(); ++i)
            keys += menu->actions()[i]->isEnabled() ? "CXVID"[i] : '-';
        menu->close();
        return keys;
    }
};

TEST_F(GridEditing, TheKeysEditTheCurrentRow)
{
    user->press(Qt::Key_C, Qt::ControlModifier);
    user->press(Qt::Key_Down);
    user->press(Qt::Key_I, Qt::ControlModifier);
    // The copy of row 0 goes in at row 1 under a new name, and Channel 2 moves down to row 2.
    EXPECT_EQ(channelNames(4), "Channel 1,Channel 3,Channel 2,");

    user->press(Qt::Key_X, Qt::ControlModifier);
    goTo(Channels, 3);
    user->press(Qt::Key_V, Qt::ControlModifier);
    // Ctrl+Delete must leave row 3 as it is; the Shift+Delete further down is what clears it.
    user->press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(channelNames(4), "Channel 1,,Channel 2,Channel 3");

    user->press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(channelNames(4), "Channel 1,,Channel 2,");
}

TEST_F(GridEditing, EnterOrADoubleClickOpensTheEditorAndTheGridFollowsIt)
{
    goTo(RadioIDs, 1);
    user->onDialog("Frm_X_Person", [](WindowDriver& editor) {
        editor.type("RadioID", "1234");
        // Next stores 1234 in row 1 and goes on to row 2, so the cancel gives up row 2 only.
        editor.click("Command_Next");
        editor.cancel();
    });
    user->press(Qt::Key_Return);
    EXPECT_EQ(user->cell("ListRadioID", 1, 0), "1234");
    EXPECT_EQ(window->grid().currentIndex().row(), 2);

    user->onDialog("Frm_X_Person", [](WindowDriver& editor) {
        EXPECT_EQ(editor.text("RadioID"), "1");
        editor.cancel();
    });
    user->doubleClickCell("ListRadioID", 0);
}

TEST_F(GridEditing, TheContextMenuOffersWhatTheRowAllows)
{
    putContact(data(), 1, "Ann", 7, PrivateCall);
    const std::vector<std::tuple<ListKind, int, const char*>> beforeCopying{
        {Channels, 0, "CX-ID"},     {Channels, 9, "C--I-"},        {Channels, 3999, "C----"},
        {RadioIDs, 0, "----D"},     {Contacts, 0, "-----"},        {Contacts, 1, "----D"},
        {Zones, 0, "C----"},        {RoamingZones, 5, "C-V--"},    {RoamingChannels, 5, "CX--D"},
        {FMChannels, 100, "C----"}, {EncryptionCodes, 0, "-----"}, {ARC4Keys, 0, "-----"}};
    for (const auto& [kind, row, keys] : beforeCopying)
        EXPECT_EQ(offered(kind, row), keys) << "list " << static_cast<int>(kind) << ", row " << row;

    goTo(Channels, 0);
    // The position lies in row 1 while row 0 is current, so the cut shows that the header's menu
    // acts on the row under the pointer.
    QMenu* menu =
        rightClick(window->grid().verticalHeader()->viewport(), {5, window->grid().rowViewportPosition(1)});
    menu->findChild<QAction*>("MnuLECut")->trigger();
    menu->close();
    EXPECT_EQ(channelNames(2), "Channel 1,");
    EXPECT_EQ(offered(Channels, 9), "C-VI-");
    EXPECT_EQ(offered(Channels, VfoARow), "C----");
    EXPECT_EQ(rightClick(window->grid().horizontalHeader()->viewport(), {5, 5}), nullptr);

    user->answer(Messenger::Answer::No);
    user->trigger("MnuSetInit");
    EXPECT_EQ(offered(Channels, 9), "C--I-");
}

TEST_F(GridEditing, TheInsertEntryIsTranslatedOnceALanguageWasChosen)
{
    const auto caption = [&](ListKind kind) {
        window->ShowGrid(kind);
        QMenu* menu = rightClick(0);
        const QString text = menu->findChild<QAction*>("MnuLEInsert")->text();
        menu->close();
        return text.section(u'\t', 0, 0);
    };
    EXPECT_EQ(caption(Channels), "insert");
    window->Form_ReLoad();
    EXPECT_EQ(caption(Channels), "&Insert");
    EXPECT_EQ(caption(Zones), "&Insert");
}

TEST_F(GridEditing, TheArrowsMoveARecordAndKeepItInView)
{
    user->click("T_Up");
    user->click("T_Down");
    user->click("T_Down");
    // The up at row 0 changed nothing, and the two downs took Channel 1 to row 2. Sixty more and
    // one up leave it at 2 + 60 - 1 = 61.
    EXPECT_EQ(channelNames(3), "Channel 2,,Channel 1");
    for (int step = 0; step < 60; ++step)
        user->trigger("T_Down");
    user->click("T_Up");

    const ListGrid& grid = window->grid();
    EXPECT_EQ(data().ChannelDadas[61].Name.text(), "Channel 1");
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(61));
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));
}

TEST_F(GridEditing, AWheelNotchMovesTheCurrentRowByOne)
{
    const auto turn = [&](int angle) {
        QWheelEvent event({9, 9}, {}, {}, {0, angle}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->grid().viewport(), &event);
        return workspace->CurListRow(Channels);
    };
    EXPECT_EQ(turn(120), 0);
    EXPECT_EQ(turn(-120), 1);
    EXPECT_EQ(turn(-60), 1);
    // Two half notches add up to one row: the first -60 moves nothing, the second completes the
    // 120.
    EXPECT_EQ(turn(-60), 2);
    EXPECT_EQ(turn(120), 1);
}

} // namespace
} // namespace radio

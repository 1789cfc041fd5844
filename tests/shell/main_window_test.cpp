/*
 * Checks the main window as a whole: the tree that chooses lists and dialogs, the menus,
 * languages, layout, stored position and the small dialogs. Most tests start the program, click a
 * tree node or trigger a menu entry by its object name, and then compare the grid, the files in
 * the program folder or the messages shown. Where an action opens a dialog, its handler is
 * registered beforehand, because the dialog is dealt with while the action runs. Some tests start
 * the program several times in one folder to see what carries over from run to run.
 */
#include "main_window_fixture.h"

#include "model/list_descriptions.h"
#include "shell/commands.h"
#include "shell/small_dialogs.h"
#include "support/full_disk.h"
#include "support/window_checks.h"

#include <QMenuBar>
#include <QSettings>
#include <QSplitter>

namespace radio {
namespace {

using namespace test;
using testing::ElementsAre;

struct MainWindow : MainWindowTest {
    QStringList childKeys(const QString& parent, const QStringList& candidates)
    {
        // One slot for each child, filled at the position where a candidate sits. A child that is
        // not among the candidates leaves its slot empty, so comparing the result with the
        // candidates catches a missing, additional or misplaced node.
        QStringList keys(tree().node(parent)->childCount());
        for (const QString& key : candidates) {
            if (const int position = tree().node(parent)->indexOfChild(tree().node(key)); position >= 0)
                keys[position] = key;
        }
        return keys;
    }

    QStringList columnTitles()
    {
        QStringList titles;
        for (int column = 0; column < window->grid().model()->columnCount(); ++column) {
            if (!window->grid().isColumnHidden(column))
                titles << window->grid().model()->headerData(column, Qt::Horizontal).toString();
        }
        return titles;
    }
};

TEST_F(MainWindow, EachListNodeShowsItsListWithItsHelp)
{
    start();
    const QList movable{0, 2, 3, 5, 6, 12, 19};
    const auto showEachList = [&](bool screenshots) {
        forEachList([&](const auto& list) {
            // The title's id less that of the first node numbers the node: "N12" shows the encryption codes.
            const QString key = "N" + QString::number(list.title.id - 12000);
            SCOPED_TRACE(qPrintable(key));
            clickNode(key);
            EXPECT_EQ(window->grid().kind(), list.kind);
            // The contact database is shown one page at a time, so its model has the rows of a
            // page and not those of the list.
            EXPECT_EQ(window->grid().model()->rowCount(),
                      list.kind == ListKind::ContactDatabase ? ContactPageRows : list.rows);
            EXPECT_EQ(entry("T_Up").isVisible(), movable.contains(static_cast<int>(list.kind)));
            const QString help = user->find<HelpPane>("Text_QH").toPlainText();
            EXPECT_FALSE(help.isEmpty());
            EXPECT_EQ(help, quickHelp().find(helpPath(&window->grid())));
            if (screenshots)
                user->screenshot("frmMain-" + key);
        });
    };
    // The loop above derives each key from the list's own title id, so a wrong id could go
    // unnoticed there. These fixed pairs tie some nodes to their lists independently.
    for (const auto& [key, kind] : {std::pair{"N12", ListKind::EncryptionCodes},
                                    {"N16", ListKind::Messages},
                                    {"N33", ListKind::PositionZones}}) {
        clickNode(key);
        EXPECT_EQ(window->grid().kind(), kind) << key;
    }
    showEachList(true);
    const ListKind shown = window->grid().kind();
    // This node has no list of its own, so the grid has to stay on the last one shown.
    clickNode("ND");
    EXPECT_EQ(window->grid().kind(), shown);

    const QStringList common{"N0",  "N2",  "N3",  "N6",  "N13", "N18", "N19",
                             "N21", "N26", "N27", "N28", "N30", "N33"};
    EXPECT_EQ(childKeys("NP", common), common);
    const QStringList top{"N20", "NP", "ND", "NA"};
    EXPECT_EQ(childKeys("NR", top), top);

    for (const Language language : {Language::SimplifiedChinese, Language::TraditionalChinese}) {
        // Language and help are loaded first, because Form_ReLoad can only put into the window
        // what is loaded by then.
        loadLanguage(folder, language);
        quickHelp().LoadQuickHelp(folder);
        window->Form_ReLoad();
        expectHelp(*window);
        showEachList(false);
    }
}

TEST_F(MainWindow, TheNodesOfTheRadioWideSettingsOpenTheirDialogs)
{
    start();
    const std::pair<const char*, const char*> nodes[]{
        {"N21", "Frm_Opt"}, {"N26", "FrmAlert"}, {"N28", "Frm_OneKey"}, {"N31", "Frm_TxAlias"}};
    for (const auto& [key, dialog] : nodes) {
        // Set by the handler while clickNode runs. Without the flag, a node that opens nothing
        // would pass unnoticed.
        bool opened = false;
        user->onDialog(dialog, [&](WindowDriver& settings) {
            opened = true;
            settings.cancel();
        });
        clickNode(key);
        EXPECT_TRUE(opened) << key;
    }
}

TEST_F(MainWindow, EveryEntryAndDialogNodeHasACommandExceptTheUnsupportedTools)
{
    start();
    QStringList without;
    for (const QAction* menu : window->menuBar()->actions()) {
        for (const QAction* action : menu->menu()->actions()) {
            // Separators do nothing and checkable entries are left out of this check. Any other
            // entry without a command must be disabled, and the list below names them in menu
            // order.
            if (!action->isSeparator() && !action->isCheckable() && !commandNamed(action->objectName())) {
                without << action->objectName();
                EXPECT_FALSE(action->isEnabled());
            }
        }
    }
    EXPECT_THAT(without, ElementsAre("MnuToolRec", "MnuToolDCF", "MnuToolAAA", "MnuHelpAutoTest"));

    // The tree shares the command lookup with the menus: a node's key serves as the name of its
    // command.
    for (const char* key : {"N20", "N21", "N22", "N23", "N24", "N26", "N27", "N28", "N29", "N30", "N31"})
        EXPECT_TRUE(tree().node(key) && commandNamed(key)) << key;
}

TEST_F(MainWindow, APageNodeTurnsTheContactDatabaseToItsPage)
{
    start();
    EXPECT_FALSE(tree().node("N17")->isExpanded());
    EXPECT_EQ(tree().node("N17")->childCount(), 25);
    // The 25 pages split 500,000 rows into 20,000 each, so the page with index 24 begins at 24 x
    // 20,000 + 1 = 480,001.
    EXPECT_EQ(tree().node("C1724")->text(0), "480001---500000");
    data().RX_Contacts.edit(60001) = {.Valid = 1, .Code = 42};

    clickNode("C173");
    clickNode("N0");
    clickNode("N17");

    // Page 3 begins at row number 60,001, which is row 60,000 counted from zero. The entry stored
    // at 60,001 is therefore the second line of the page. Going to another list and back through
    // the parent node must not lose the page.
    EXPECT_EQ(window->grid().model()->headerData(0, Qt::Vertical), "60001");
    EXPECT_EQ(window->grid().model()->index(1, 0).data(), "42");
    window->grid().setFocus();
    user->press(Qt::Key_Down);
    user->press(Qt::Key_Delete);
    EXPECT_FALSE(data().RX_Contacts.used(60001));
}

TEST_F(MainWindow, TheEditionDecidesWhatIsOffered)
{
    // The domestic run comes second, because the country file it writes would make a later start
    // domestic as well.
    for (const bool domestic : {false, true}) {
        domestic ? startDomestic() : start();
        EXPECT_EQ(tree().node("N17") == nullptr, domestic);
        EXPECT_EQ(entry("MnuSetLanguage").isVisible(), domestic);
        for (const char* name : {"MnuToolIn", "MnuToolOut", "MnuToolMode"})
            EXPECT_EQ(entry(name).isVisible(), !domestic) << name;
    }
}

TEST_F(MainWindow, ALanguageChangeReachesEveryTextAndKeepsTheList)
{
    startDomestic();
    clickNode("N2");
    user->onDialog("FrmLanguage", [](WindowDriver& dialog) {
        EXPECT_EQ(dialog.text("Language"), "English");
        dialog.chooseAt("Language", 2);
        dialog.ok();
    });
    user->trigger("MnuSetLanguage");

    EXPECT_EQ(LangIndex(), Language::TraditionalChinese);
    EXPECT_EQ(window->menuBar()->actions().first()->text(), "檔案(&F)");
    EXPECT_EQ(entry("mnuFileOpen").toolTip(), "開啟");
    EXPECT_EQ(tree().currentItem()->text(0), "區域");
    EXPECT_EQ(columnTitles().first(), "區域名稱");
    EXPECT_TRUE(user->title().contains("[檔案:new.rdt]"));
    // This text belongs to Qt itself, so it changes only if Qt's own translation was installed
    // along with the program's.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy");
}

TEST_F(MainWindow, ExtendedColumnsAreShownAndRemembered)
{
    const auto tickCity = [&](bool accept) {
        user->onDialog("Frm_Extended", [accept](WindowDriver& dialog) {
            dialog.setChecked("City", true);
            accept ? dialog.ok() : dialog.cancel();
        });
        user->trigger("MnuToolExtended");
    };
    start();
    clickNode("N5");
    tickCity(false);
    EXPECT_EQ(columnTitles().size(), 4);
    EXPECT_FALSE(QFile::exists(folder.file("Init.EXT")));

    tickCity(true);
    EXPECT_EQ(columnTitles().value(2), "City");
    // One byte for each of 100 flags: City is the first and set, and the other 99 are zero.
    EXPECT_EQ(folder.read("Init.EXT"), '\1' + QByteArray(99, '\0'));

    QFile::remove(folder.file("Init.EXT"));
    // A directory of the same name makes the write fail, whatever rights the user has.
    QDir().mkdir(folder.file("Init.EXT"));
    tickCity(true);
    EXPECT_THAT(user->takeMessages(),
                ElementsAre(failedWrite(GetLangText(T(99113, "The file could not be read or written.")),
                                        folder.file("Init.EXT"))));

    clickNode("N17");
    EXPECT_EQ(columnTitles().size(), 9);
}

TEST_F(MainWindow, AModeThatCannotBeWrittenHoldsForThisRunAndSaysWhy)
{
    start().onDialog("Frm_ToolMode", [](WindowDriver& dialog) {
        dialog.setChecked("SameName", true);
        dialog.ok();
    });
    // Created after start-up, so that only the write of the chosen mode meets the full disk. The
    // setting must still hold in memory, although the file could not be written.
    const FullDisk disk;
    user->trigger("MnuToolMode");
    EXPECT_THAT(user->takeMessages(),
                ElementsAre(failedWrite(GetLangText(T(99113, "The file could not be read or written.")),
                                        folder.file("language/mysetup.ini"))));
    EXPECT_TRUE(workspace->settings().SameName());
}

TEST_F(MainWindow, TheLayoutFollowsTheViewMenuAndTheSplitterStopsHalfWay)
{
    start();
    const int height = tree().height();
    user->trigger("MnuViewToolBar");
    user->trigger("MnuViewStatusBar");
    // The layout is redone by posted events, so the tree has its new height only after these have
    // run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(user->find("tbToolBar").isVisible());
    EXPECT_FALSE(user->find("sbStatusBar").isVisible());
    EXPECT_GT(tree().height(), height);

    const auto drag = [&](const QString& splitter, QPoint by) {
        // Handle 1 lies between the first and the second pane; Qt keeps handle 0 hidden. The drags
        // go far beyond the window, so the panes end at the limit and not at the pointer.
        QWidget* handle = user->find<QSplitter>(splitter).handle(1);
        QTest::mousePress(handle, Qt::LeftButton, {}, {1, 1});
        QTest::mouseMove(handle, by);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, by);
    };
    drag("imgSplitter", {2000, 1});
    drag("imgSplitterH", {1, -2000});
    EXPECT_EQ(tree().width(), window->width() / 2);
    EXPECT_EQ(tree().mapTo(window.get(), QPoint(0, tree().height())).y(), window->height() / 2);
}

TEST_F(MainWindow, ThePositionIsRememberedWhileAScreenShowsIt)
{
    start();
    const QSize wholeScreen = window->size();
    window->move(40, 30);
    window->resize(500, 400);
    user->trigger("mnuFileExit");
    EXPECT_FALSE(user->isOpen());
    QSettings stored("DODI5V AZA");
    // The width is stored as 15 times its pixels: 500 x 15 = 7,500.
    EXPECT_EQ(stored.value("Settings/MainWidth").toInt(), 7500);

    start();
    EXPECT_EQ(QRect(window->pos(), window->size()), QRect(40, 30, 500, 400));

    // At 15 units a pixel this is 60,000 pixels to the right, beyond any screen. The window must
    // then ignore the stored rectangle and open as it did when nothing was stored.
    stored.setValue("Settings/MainLeft", 900000);
    start();
    EXPECT_EQ(window->size(), wholeScreen);
}

TEST_F(MainWindow, ClosingWhileMinimisedKeepsTheStoredPosition)
{
    start();
    window->showMinimized();
    EXPECT_TRUE(window->close());
    // The fixture cleared the settings before the start, so the key would exist only if this close
    // had written it.
    EXPECT_FALSE(QSettings(ProgramTitle).contains("Settings/MainWidth"));
}

TEST_F(MainWindow, TheUpdaterStartsWithoutAShellOrIsReportedMissing)
{
    start().trigger("MnuToolUpdate");
    EXPECT_TRUE(user->takeMessages().value(0).startsWith(
        GetLangText(T(99113, "The file could not be read or written."))));

    // A shell would split this folder's name.
    const QString odd = "a b; $(c)";
    // The script creates its file in the current directory. Finding it in the Update folder shows
    // both that the updater ran and that it was started with that folder as its working directory.
    const QString updater = folder.write(odd + "/Update/Firmware_Update.exe", "#!/bin/sh\n: >started\n");
    QFile::setPermissions(updater, QFile::ReadOwner | QFile::ExeOwner);
    Workspace elsewhere{ProgramFolder(folder.file(odd))};
    frmMain other(elsewhere);
    WindowDriver(other).trigger("MnuToolUpdate");
    // The updater is a process of its own and may finish after the trigger returns, so its file is
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.file(odd + "/Update/started")); }, 60000));
}

TEST_F(MainWindow, TheSmallDialogsFitInEveryLanguage)
{
    QCoreApplication::setApplicationVersion("1.2.1");
    start().onDialog("frmAbout", [](WindowDriver& about) {
        // The last two parts of the version are run together: 1.2.1 is shown as 1.21.
        EXPECT_EQ(about.text("lblVersion"), "Version 1.21");
        about.click("cmdOK");
    });
    user->click("TAbout");

    checkInEveryLanguage<frmAbout>(nullptr);
    checkInEveryLanguage<FrmLanguage>(*workspace, nullptr);
    checkInEveryLanguage<Frm_ToolMode>(*workspace, nullptr);
    checkInEveryLanguage<Frm_Extended>(*workspace, nullptr);
    checkInEveryLanguage<frmMain>(*workspace);
}

} // namespace
} // namespace radio

/*
 * Runs the whole program in a temporary folder, so that a test can click and type in the real main
 * window and look at the workspace behind it. Stored settings, help and language outlive a window,
 * so they are reset around each test. A test calls start() or startDomestic() before it uses a
 * helper that needs the window or the data.
 */
#pragma once

#include "forms/quick_help.h"
#include "shell/data_tree.h"
#include "shell/language_choice.h"
#include "shell/program_name.h"
#include "shell/start_up.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

#include <QAction>
#include <QSettings>
#include <QTest>

#include <gmock/gmock.h>

namespace radio::test {

/// The program in a folder of its own, started the way the executable starts it.
struct MainWindowTest : testing::Test {
    MainWindowTest()
    {
        QSettings(ProgramTitle).clear();
        folder.write("language/mysetup.ini", "[language]\nIsFirstRun=0\n");
    }

    ~MainWindowTest() override
    {
        quickHelp().unload();
        useLanguage(builtProgramFolder(), Language::English);
    }

    /// Ends a run that is going on, without a question, and starts another.
    WindowDriver& start()
    {
        // Taken down from the driver to the window to the workspace, since each works on the next.
        // References into an earlier run dangle afterwards.
        user.reset();
        window.reset();
        workspace.emplace(folder);
        window = startUp(*workspace, QLocale::c());
        return user.emplace(*window);
    }

    WindowDriver& startDomestic()
    {
        // The file stays in the folder, so a later start() of the same test is domestic too.
        folder.write("CountryData.ini", "Soft_China");
        return start();
    }

    DataSet& data() { return workspace->data(); }
    DataTree& tree() { return user->find<DataTree>("tvTreeView"); }
    QAction& entry(const QString& name) { return *window->findChild<QAction*>(name); }

    void clickNode(const QString& key)
    {
        // The node may lie out of view or under a collapsed parent; scrolling to it gives it a
        // rectangle that can be clicked.
        tree().scrollToItem(tree().node(key));
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {},
                          tree().visualItemRect(tree().node(key)).center());
    }

    TempProgramFolder folder;
    Prompts prompts;
    std::optional<Workspace> workspace;
    std::unique_ptr<frmMain> window;
    std::optional<WindowDriver> user;
};

} // namespace radio::test

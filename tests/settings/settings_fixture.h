/*
 * Runs a settings dialog on a workspace in a temporary program folder: the dialog is built on the
 * workspace, a callback works its controls and a button closes it, after which a test compares the
 * data both share.
 */
#pragma once

#include "model/workspace.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

#include <gmock/gmock.h>

namespace radio::test {

template <typename Dialog>
class SettingsFixture : public testing::Test {
protected:
    using Work = std::function<void(WindowDriver&)>;

    /// Opens the dialog, works it and closes it with that button.
    void edit(const Work& work = {}, const QString& button = "CommandOK")
    {
        Dialog dialog(workspace);
        WindowDriver window(dialog);
        if (work)
            work(window);
        window.click(button);
        EXPECT_FALSE(window.isOpen());
        EXPECT_THAT(window.takeMessages(), testing::IsEmpty());
    }

    void expectCancelChangesNothing(const Work& work)
    {
        // A copy, since data refers to the live workspace.
        const DataSet before = data;
        edit(work, "CommandCancel");
        EXPECT_TRUE(data == before);
    }

    TempProgramFolder folder;
    // Declared after folder and before the references, which are bound in this order.
    Workspace workspace{folder};
    DataSet& data = workspace.data();
    OptionData& option = data.Head.OptionData;
    OptionExData& extra = data.OptionExData;
};

} // namespace radio::test

#pragma once

#include "model/text_ids.h"
#include "model/workspace.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

#include <gmock/gmock.h>

namespace radio::test {

/// A new data set, and one of the signalling dialogs on it.
template <typename Dialog>
struct SignallingTest : testing::Test {
    /// Opens the dialog afresh.
    WindowDriver& open()
    {
        driver.reset();
        return driver.emplace(dialog.emplace(workspace));
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
    DataSet& data = workspace.data();
    std::optional<Dialog> dialog;
    std::optional<WindowDriver> driver;
};

inline QString messageText(int id)
{
    return GetLangText(TextId(id, TextId::Option));
}

} // namespace radio::test

#pragma once

#include "editors/list_editors.h"
#include "model/list_descriptions.h"
#include "platform/language.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace radio::test {

/// A new data set, on which a test opens one editor at a time.
struct EditorTest : testing::Test {
    WindowDriver& open(ListKind kind, int row)
    {
        m_window.reset();
        workspace.setCurListRow(kind, row);
        m_editor = makeListEditor(workspace, kind);
        // The test cannot go on without the editor; it fails by the list's name, not at a null pointer.
        if (!m_editor)
            throw std::logic_error("no editor opens for " + GetLangText(listTitle(kind)).toStdString());
        return m_window.emplace(*m_editor);
    }

    /// Clicks a row of a member picker's list, then one of its buttons.
    void pick(const QString& list, int row, const QString& button)
    {
        m_window->clickCell(list, row);
        m_window->click(button);
    }

    /// Expects exactly these messages since the last call.
    void expectMessages(std::initializer_list<TextId> ids)
    {
        QStringList texts;
        for (const TextId id : ids)
            texts << GetLangText(id);
        EXPECT_EQ(m_window->takeMessages(), texts);
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
    DataSet& data = workspace.data();

private:
    std::unique_ptr<QDialog> m_editor;
    std::optional<WindowDriver> m_window;
};

} // namespace radio::test

#pragma once

#include "forms/edit_grid.h"
#include "forms/form_dialog.h"
#include "model/workspace.h"

namespace radio {

/// The analog quick calls, the status texts and the hot keys that use them.
class Frm_OneKey : public FormDialog {
public:
    explicit Frm_OneKey(Workspace& workspace, QWidget* parent = nullptr);

private:
    void addQuickCalls(EditGrid& grid);
    void addStatusTexts(EditGrid& grid);
    void addHotKeys(EditGrid& grid);
    void pickContactOf(OneKeysData& key);
    void checkedWhenEdited(GridColumn& column, const std::function<IntValue(int row)>& number,
                           const std::function<void(int row)>& check);
    bool store() override;

    const DataSet& data() const { return m_workspace.data(); }

    Workspace& m_workspace;
    OneKeyData m_edited;
    int m_numberWhenOpened = 0;
};

} // namespace radio

#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"

namespace radio {

/// Chooses the band setting. Another band means a new data set.
class FrmModel : public FormDialog {
    Q_OBJECT

public:
    /// The two steps of New, which need data files.
    struct NewDataSet {
        std::function<bool()> offerToSave; // false keeps the data
        std::function<void(int bandIndex)> start;
    };

    FrmModel(const Workspace& workspace, NewDataSet newDataSet, QWidget* parent);

protected:
    bool store() override;

private:
    const Workspace& m_workspace;
    NewDataSet m_newDataSet;
    int m_bandIndex;
};

/// Shows the model, the band and the version.
class Frm_Normal : public FormDialog {
    Q_OBJECT

public:
    Frm_Normal(const Workspace& workspace, QWidget* parent);
};

/// Shows the factory information that was last read from a radio.
class FrmEMG : public FormDialog {
    Q_OBJECT

public:
    FrmEMG(const Workspace& workspace, QWidget* parent);
};

} // namespace radio

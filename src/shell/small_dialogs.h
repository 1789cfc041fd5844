#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"

// The dialogs about the program itself.

namespace radio {

class frmAbout : public FormDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent);
};

/// Switches the language for the rest of the run. The caller has its own window follow.
class FrmLanguage : public FormDialog {
    Q_OBJECT

public:
    FrmLanguage(Workspace& workspace, QWidget* parent);

private:
    bool store() override;

    Workspace& m_workspace;
    Language m_language = LangIndex();
};

/// Sets whether the records of a list may share a name.
class Frm_ToolMode : public FormDialog {
    Q_OBJECT

public:
    Frm_ToolMode(Workspace& workspace, QWidget* parent);

private:
    bool store() override;

    ProgramSettings& m_settings;
    bool m_sameName;
};

/// Chooses the optional fields of the digital contacts.
class Frm_Extended : public FormDialog {
    Q_OBJECT

public:
    Frm_Extended(Workspace& workspace, QWidget* parent);

private:
    bool store() override;

    ProgramSettings& m_settings;
    ExtendedFlags m_flags;
};

} // namespace radio

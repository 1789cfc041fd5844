#pragma once

#include "forms/message_boxes.h"
#include "forms/section.h"

#include <QDialog>

class QDialogButtonBox;
class QHBoxLayout;

namespace radio {

/// A modal dialog made of declared fields. Its constructor adds them to body(), bound to a working copy that
/// it holds; they are loaded when the dialog is first shown. Its store() puts the working copy to use.
class FormDialog : public QDialog {
    Q_OBJECT

public:
    /// The buttons are named "CommandOK", "CommandCancel" and "CommandClose".
    enum class Buttons { OkCancel, Ok, Close };

    FormDialog(const QString& name, const Caption& title, QWidget* parent,
               Buttons buttons = Buttons::OkCancel);

    void setVisible(bool visible) override;
    void accept() override;

protected:
    Form& form() { return m_form; }
    Section& body() { return m_body; }
    Messenger& messenger() { return m_messenger; }

    /// Names the dialog's page of the quick help. Where there is one, the tips also show above the buttons,
    /// since the dialog may cover the pane of the main window.
    void setHelpPage(const QString& key);

    /// Enter in a list, a check box or any text box then moves on as Tab does, in place of pressing OK.
    void setEnterMovingOn() { m_enterMovesOn = true; }

    /// A further button, on the left of the bottom row.
    QPushButton* addButton(const QString& name, const Caption& caption, const Action& action);

    /// Null for a button that the dialog lacks.
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    /// Fills the form before the dialog is first shown.
    virtual void load() { m_form.load(); }

    /// Runs on OK, with the working copy complete. False keeps the dialog open.
    virtual bool store() { return true; }

    /// What OK does short of closing.
    bool commit();

    /// Shows a warning.
    void warn(const Caption& message);

    /// For store(): puts the focus into the field at fault, shows the message and returns false.
    bool refuse(const Caption& message, Field* atFault = nullptr);

    void keyPressEvent(QKeyEvent* event) override;

private:
    void chainFocus();

    Form m_form;
    Section& m_body;
    MessageBoxes m_messenger{this};
    QHBoxLayout* m_buttonRow;
    QDialogButtonBox* m_buttonBox;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_enterMovesOn = false;
    bool m_loaded = false;
    bool m_committing = false;
};

} // namespace radio

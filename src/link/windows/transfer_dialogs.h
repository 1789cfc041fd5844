#pragma once

#include "forms/form_dialog.h"
#include "link/transfer_view.h"

class QLineEdit;
class QProgressBar;

namespace radio {

/// Stands in front of the program while the configuration is read or written. The user cannot close it.
class FrmProgress : public QDialog {
    Q_OBJECT

public:
    FrmProgress(TransferKind kind, QWidget* parent);

    void SetProgressValue(int percent);

    /// Says what the bar counts, and empties the bar. Without a phase it counts blocks.
    void showPhase(std::optional<EncodeProgress::Phase> phase);

    void reject() override {}

private:
    QProgressBar* m_bar;
    QLabel* m_phase;
    QLabel* m_percent;
};

/// Asks for the radio's programming password.
class FrmPassWord : public FormDialog {
    Q_OBJECT

public:
    FrmPassWord(const QString& lastTyped, QWidget* parent);

    QString password() const;

private:
    QLineEdit* m_box;
};

/// Asks what a read or a write is to cover. It has a fixed size, and OK is the only way out.
class Frm_Comm_Obj : public FormDialog {
    Q_OBJECT

public:
    Frm_Comm_Obj(TransferObjects& flags, QWidget* parent);

    void reject() override {}
};

} // namespace radio

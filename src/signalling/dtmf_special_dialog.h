#pragma once

#include "forms/form_dialog.h"

namespace radio {

/// Asks for the called party of an ANI code.
class FrmDTMFSpecial : public FormDialog {
    Q_OBJECT

public:
    explicit FrmDTMFSpecial(QWidget* parent = nullptr);

    /// Three digits.
    const QString& calledParty() const { return m_calledParty; }

private:
    int m_callKind = 0; // ANI is the only kind
    QString m_calledParty = "000";
};

} // namespace radio

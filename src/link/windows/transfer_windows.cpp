#include "link/windows/transfer_windows.h"

#include <QApplication>

namespace radio {

void TransferWindows::transferStarted(TransferKind kind)
{
    m_parent.setCursor(Qt::BusyCursor);
    if (kind == TransferKind::Read || kind == TransferKind::Write) {
        m_progress = std::make_unique<FrmProgress>(kind, &m_parent);
        m_progress->show();
    }
}

void TransferWindows::transferEnded()
{
    m_progress.reset();
    m_parent.unsetCursor();
}

std::optional<QString> TransferWindows::askPassword(const QString& lastTyped)
{
    FrmPassWord prompt(lastTyped, m_progress ? m_progress.get() : &m_parent);
    return prompt.exec() == QDialog::Accepted ? std::optional(prompt.password()) : std::nullopt;
}

void TransferWindows::phaseStarted(Phase phase)
{
    showPhase(phase);
}

void TransferWindows::phaseDone(Phase)
{
    showPhase(std::nullopt);
}

void TransferWindows::showPercent(int percent)
{
    if (m_progress)
        m_progress->SetProgressValue(percent);
    // While blocks move, the port runs the event loop.
    if (m_isEncoding)
        QApplication::processEvents();
}

void TransferWindows::showPhase(std::optional<Phase> phase)
{
    m_isEncoding = phase.has_value();
    if (m_progress)
        m_progress->showPhase(phase);
    QApplication::processEvents();
}

} // namespace radio

#include "link/windows/transfer_windows.h"

#include <QApplication>

namespace radio {
namespace {

/// What a user does to a window: pointing, typing, dropping and closing it.
bool isInput(QEvent::Type type)
{
    using enum QEvent::Type;
    switch (type) {
    case MouseButtonPress:
    case MouseButtonRelease:
    case MouseButtonDblClick:
    case MouseMove:
    case NonClientAreaMouseButtonPress:
    case NonClientAreaMouseButtonRelease:
    case NonClientAreaMouseButtonDblClick:
    case Wheel:
    case KeyPress:
    case KeyRelease:
    case ShortcutOverride:
    case InputMethod:
    case ContextMenu:
    case DragEnter:
    case DragMove:
    case Drop:
    case TouchBegin:
    case TouchUpdate:
    case TouchEnd:
    case TabletPress:
    case TabletRelease:
    case TabletMove:
    case Close:
        return true;
    default:
        return false;
    }
}

/// Drops the user's input to a window for as long as it lives. A window that opens meanwhile, such as a
/// message of the transfer, takes input as usual.
///
/// The receive loop of a transfer runs the event loop, so a command, an editor or a file dialog opened from
/// the window would run inside it and hold the transfer until it closed.
class WindowHold : public QObject {
public:
    explicit WindowHold(const QWidget& window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType() || !isInput(event->type()) ||
            static_cast<QWidget*>(receiver)->window() != &m_window)
            return false;
        // Taken, so that it reaches no other widget and starts no shortcut; a close is refused.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }

private:
    const QWidget& m_window;
};

} // namespace

void TransferWindows::transferStarted(TransferKind kind)
{
    m_parent.setCursor(Qt::BusyCursor);
    m_hold = std::make_unique<WindowHold>(*m_parent.window());
    if (kind == TransferKind::Read || kind == TransferKind::Write) {
        m_progress = std::make_unique<FrmProgress>(kind, &m_parent);
        m_progress->show();
    }
}

void TransferWindows::transferEnded()
{
    m_hold.reset();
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

#pragma once

#include "forms/message_boxes.h"
#include "link/windows/transfer_dialogs.h"

#include <memory>

namespace radio {

/// Shows a transfer in front of a window, which gets a busy cursor and takes no input until the transfer
/// ends, as behind a modal window. A read or a write of the configuration also gets the progress window.
class TransferWindows : public TransferView {
public:
    explicit TransferWindows(QWidget& parent) : m_parent(parent), m_messenger(&parent) {}

    Messenger& messenger() override { return m_messenger; }
    void transferStarted(TransferKind kind) override;
    void transferEnded() override;
    std::optional<QString> askPassword(const QString& lastTyped) override;

    void phaseStarted(Phase phase) override;
    void showPercent(int percent) override;
    void phaseDone(Phase phase) override;

private:
    void showPhase(std::optional<Phase> phase);

    QWidget& m_parent;
    MessageBoxes m_messenger;
    std::unique_ptr<QObject> m_hold;
    std::unique_ptr<FrmProgress> m_progress;
    bool m_isEncoding = false;
};

} // namespace radio

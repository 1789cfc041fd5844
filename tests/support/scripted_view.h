/*
 * Stands in for what the user sees of a transfer: the view is its own messenger, so messages,
 * questions, progress and password prompts are all recorded in one object.
 */
#pragma once

#include "link/transfer_view.h"
#include "support/scripted_messenger.h"

namespace radio::test {

/// Keeps what a transfer shows, and answers its questions as prepared.
class ScriptedView : public TransferView, public ScriptedMessenger {
public:
    Messenger& messenger() override { return *this; }
    void transferStarted(TransferKind) override { isShown = true; }
    void transferEnded() override { isShown = false; }
    void phaseStarted(Phase) override {}
    void phaseDone(Phase) override {}
    void showPercent(int percent) override { percents << percent; }

    std::optional<QString> askPassword(const QString& lastTyped) override
    {
        passwordsOffered << lastTyped;
        // Not used up as the answers are: each prompt gets the same password, or nullopt while
        // none is set.
        return password;
    }

    bool isShown = false;
    QList<int> percents;
    std::optional<QString> password;
    QStringList passwordsOffered;
};

} // namespace radio::test

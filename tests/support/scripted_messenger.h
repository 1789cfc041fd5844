#pragma once

#include "model/messenger.h"

#include <QList>
#include <QStringList>

namespace radio::test {

/// Keeps what it is told and asked, and gives the prepared answers; Cancel once they run out.
class ScriptedMessenger : public Messenger {
public:
    void tell(const QString& text, Severity severity) override
    {
        told << text;
        lastSeverity = severity;
    }

    Answer ask(const QString& text, Question) override
    {
        asked << text;
        return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
    }

    QStringList told;
    Severity lastSeverity = Severity::Information;
    QStringList asked;
    QList<Answer> answers;
};

} // namespace radio::test

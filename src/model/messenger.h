#pragma once

#include <QString>

namespace radio {

/// How code without widgets tells and asks the user. The program shows message boxes; tests keep a list.
class Messenger {
public:
    enum class Severity { Information, Warning, Error };
    enum class Question { OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Answer { Ok, Yes, No, Retry, Cancel };

    virtual ~Messenger() = default;

    virtual void tell(const QString& text, Severity severity) = 0;
    virtual Answer ask(const QString& text, Question question) = 0;
};

} // namespace radio

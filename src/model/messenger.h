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

    /// Tells an error with its cause below it, as `failureText` puts them.
    void tellFailure(const QString& message, const QString& cause)
    {
        tell(failureText(message, cause), Severity::Error);
    }

    /// A failure's own message and, on the line below, its cause: the list, row and field of a value that
    /// does not fit, or the system's reason for a failed write. Every writer and reader reports through this,
    /// so that the cause always stands in the same place; without a cause the message stands alone.
    static QString failureText(const QString& message, const QString& cause)
    {
        return cause.isEmpty() ? message : message + u'\n' + cause;
    }
};

} // namespace radio

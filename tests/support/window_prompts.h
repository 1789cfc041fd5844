#pragma once

#include "model/messenger.h"

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace radio::test {

class WindowDriver;

/// Answers whatever opens modally while it lives, so that exec() returns: prepare the answers, then do what
/// brings the prompts up. All that are alive share their answers and what they saw. An answer that is still
/// unused when the last one goes fails the test.
class Prompts {
public:
    Prompts();

    /// For the next message box that asks something. Without an answer it is escaped: Cancel, or No.
    void answer(Messenger::Answer answer);

    /// For the next file dialog. Without a path it is cancelled.
    void chooseFile(const QString& path);

    /// Works the next dialog of that object name; `work` must close it. A dialog that nobody expects fails
    /// the test and is cancelled.
    void onDialog(const QString& name, std::function<void(WindowDriver&)> work);

    /// Leaves every dialog of that name alone, since it closes by itself.
    void letRun(const QString& name);

    /// The texts of the message boxes since the last call.
    QStringList takeMessages();

    /// The same for file dialogs, each as "title|proposed path|name filters".
    QStringList takeFileDialogs();

protected:
    /// A window that the test works itself is no prompt.
    void exempt(QWidget& window);

private:
    class Watcher;

    std::shared_ptr<Watcher> m_watcher;
};

} // namespace radio::test

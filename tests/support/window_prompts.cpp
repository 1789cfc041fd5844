/*
 * Answers modal prompts from inside the event loop that they run, so that the test code that
 * brought them up gets control back. An event filter on the application notices a modal dialog
 * being shown, and a zero timer then hands it on by its type: message box, file dialog or dialog
 * of the program. Answers, paths and dialog work are queued beforehand and used up as prompts
 * appear, while texts of what was seen collect until they are taken.
 */
#include "support/window_prompts.h"

#include "support/window_checks.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace radio::test {

namespace {

QMessageBox::StandardButton buttonOf(Messenger::Answer answer)
{
    // The answer's value is the index, so this order must follow the enumerators of
    // Messenger::Answer: value 1 gives Yes.
    constexpr std::array Buttons{QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Retry,
                                 QMessageBox::Cancel};
    return Buttons[static_cast<int>(answer)];
}

} // namespace

class Prompts::Watcher : public QObject {
public:
    struct Expected {
        QString name;
        std::function<void(WindowDriver&)> work;
    };

    Watcher()
    {
        // serveFiles() types into a child widget of Qt's own file dialog, which a native one does
        // not have.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        qApp->installEventFilter(this);
    }

    ~Watcher() override
    {
        EXPECT_TRUE(answers.isEmpty()) << "A question that was expected was not asked";
        EXPECT_TRUE(paths.isEmpty()) << "No file dialog took " << qPrintable(paths.value(0));
        for (const Expected& dialog : dialogs)
            ADD_FAILURE() << "The dialog " << qPrintable(dialog.name) << " did not open";
    }

    QList<Messenger::Answer> answers;
    QStringList paths;
    QList<Expected> dialogs;
    QStringList running;
    // A QPointer turns null with its window, so a later dialog at the same address is not taken
    // for an exempted one.
    QList<QPointer<QWidget>> exempted;
    QStringList messages;
    QStringList fileDialogs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (dialog && dialog->isModal() && !exempted.contains(dialog)) {
            // At the Show event exec() has not started its loop yet, so the work waits for the
            // timer. By then the dialog may be deleted, hidden or exempted, hence the second
            // check.
            QTimer::singleShot(0, this, [this, shown = QPointer(dialog)] {
                if (shown && shown->isVisible() && !exempted.contains(shown))
                    serve(*shown);
            });
        }
        return false;
    }

private:
    void serve(QDialog& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            serveMessage(*box);
        else if (auto* files = qobject_cast<QFileDialog*>(&dialog))
            serveFiles(*files);
        else if (!running.contains(dialog.objectName()))
            serveDialog(dialog);
    }

    void serveMessage(QMessageBox& box)
    {
        messages << box.text();
        expectAccessKeys(box);
        QAbstractButton* button = box.escapeButton() ? box.escapeButton() : box.buttons().constLast();
        // A box with a single button uses up no answer, so a plain notice ahead of a question
        // leaves the prepared answer in place.
        if (box.buttons().size() > 1 && !answers.isEmpty()) {
            if (QAbstractButton* prepared = box.button(buttonOf(answers.takeFirst())))
                button = prepared;
            else
                ADD_FAILURE() << "The prepared answer is not offered by: " << qPrintable(box.text());
        }
        button->click();
    }

    void serveFiles(QFileDialog& dialog)
    {
        // Noted before a path is typed in, so that it shows what the program proposed.
        fileDialogs << QStringList{dialog.windowTitle(), dialog.selectedFiles().value(0),
                                   dialog.nameFilters().join(";;")}
                           .join(u'|');
        if (!paths.isEmpty()) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(paths.takeFirst());
            // The question about overwriting would be a further modal box, and would use up an
            // answer.
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            // QFileDialog makes accept() protected; called through the base it still runs the file
            // dialog's override.
            static_cast<QDialog&>(dialog).accept();
        }
        if (dialog.isVisible())
            dialog.reject();
    }

    void serveDialog(QDialog& dialog)
    {
        const QPointer alive(&dialog);
        const auto expected = std::ranges::find(dialogs, dialog.objectName(), &Expected::name);
        if (expected == dialogs.end()) {
            ADD_FAILURE() << "The dialog " << qPrintable(dialog.objectName()) << " opened unexpectedly";
        } else {
            // Taken off the list before it runs, since the work may itself call onDialog() or
            // bring up another dialog, which changes the list.
            const auto work = dialogs.takeAt(expected - dialogs.begin()).work;
            WindowDriver driver(dialog);
            work(driver);
            EXPECT_FALSE(alive && dialog.isVisible()) << qPrintable(dialog.objectName()) << " was left open";
        }
        // The qualified call passes over an override of done() or reject(), so a dialog that
        // refuses to close still lets exec() return.
        if (alive && dialog.isVisible())
            dialog.QDialog::done(QDialog::Rejected);
    }
};

Prompts::Prompts()
{
    // Being weak, this does not keep the watcher alive: its closing checks run when the last
    // Prompts goes, and the next one starts with empty queues.
    static std::weak_ptr<Watcher> shared;
    m_watcher = shared.lock();
    if (!m_watcher)
        shared = m_watcher = std::make_shared<Watcher>();
}

void Prompts::answer(Messenger::Answer answer)
{
    m_watcher->answers << answer;
}

void Prompts::chooseFile(const QString& path)
{
    m_watcher->paths << path;
}

void Prompts::onDialog(const QString& name, std::function<void(WindowDriver&)> work)
{
    m_watcher->dialogs << Watcher::Expected{name, std::move(work)};
}

void Prompts::letRun(const QString& name)
{
    m_watcher->running << name;
}

QStringList Prompts::takeMessages()
{
    return std::exchange(m_watcher->messages, {});
}

QStringList Prompts::takeFileDialogs()
{
    return std::exchange(m_watcher->fileDialogs, {});
}

void Prompts::exempt(QWidget& window)
{
    m_watcher->exempted << &window;
}

} // namespace radio::test

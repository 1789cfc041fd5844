#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace radio::test {

/// An X server of its own, on which a program gets real windows and real keys without a display. It has no
/// window manager, so the focus is only ever where the test puts it.
///
/// Every step waits for its outcome, and throws with the titles on the screen when that does not come.
class VirtualDesktop {
public:
    /// Keys are xdotool's names, with blanks between them; "Tab*3" presses a key three times.
    class Window {
    public:
        const Window& press(const QString& keys) const;
        const Window& type(const QString& text) const;

        /// Presses keys of which the last closes the window.
        void closeWith(const QString& keys) const;
        void waitUntilClosed() const;

        /// For a shortcut that follows a file dialog, whose list of completions can outlast it for a moment
        /// and swallow keys: presses it again as long as no message box comes.
        void pressUntilMessage(const QString& keys) const;

    private:
        friend VirtualDesktop;
        Window(const VirtualDesktop& desktop, QString id, QString title)
            : m_desktop(desktop), m_id(std::move(id)), m_title(std::move(title))
        {
        }

        void send(const QStringList& command) const;

        const VirtualDesktop& m_desktop;
        QString m_id;
        QString m_title; // as asked for, to name the window in a failure
    };

    static constexpr int PatienceMs = 120000;

    VirtualDesktop();
    ~VirtualDesktop();

    /// The program starts in its own folder, and sees none of the user's settings.
    void start(QProcess& process, const QString& program) const;

    /// Waits for a window whose whole title matches the regular expression.
    Window window(const QString& title) const;

    /// Waits for a message box, which has the program's name as its title.
    Window messageBox() const;

    /// Waits for the program to end, as it does once no window asks anything.
    void waitUntilFinished(QProcess& process) const;

private:
    std::optional<QStringList> xdotool(const QStringList& arguments) const;
    std::optional<QStringList> shownWindows(const QString& title) const;
    void waitFor(const QString& what, const std::function<bool()>& happened) const;

    QProcess m_server;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

} // namespace radio::test

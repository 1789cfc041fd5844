/*
 * Runs programs on a private Xvfb display and works their windows through xdotool, one short-lived
 * process per command. The constructor brings up the server and fills the environment that both
 * the programs and xdotool get, so it has to finish before anything else is called. Windows are
 * found by title, then addressed by the id found. Waiting goes through one polling helper, which
 * throws with a list of the titles on the screen when time runs out.
 */
#include "shell/virtual_desktop.h"

#include "shell/program_name.h"

#include <QFileInfo>
#include <QTest>

#include <stdexcept>

namespace radio::test {
namespace {

// Needs at least one character, so windows without a title are not found by it.
constexpr auto AnyTitle = ".+";

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

VirtualDesktop::VirtualDesktop()
{
    // -r: a key whose release is late on a busy machine must not repeat.
    m_server.start("Xvfb",
                   QProcess::splitCommand(u"-displayfd 1 -screen 0 1366x768x24 -nolisten tcp -noreset -r"));
    // With -displayfd the server picks a free display and prints its number when it is ready, so
    // this line is also the ready signal. The loop is there because a read may bring less than a
    // whole line.
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(PatienceMs))
            fail("Xvfb did not start: " + m_server.errorString());
    }
    // A printed "99" and its line end become ":99". The xdotool call below already depends on this
    // entry.
    m_environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("QT_QPA_PLATFORMTHEME", "generic"); // a desktop's file dialogs have other keys
    m_environment.insert("LC_ALL", "C.UTF-8");
    m_environment.insert("XDG_CONFIG_HOME", m_home.path());
    m_environment.insert("XDG_RUNTIME_DIR", m_home.path());
    // In the corner the pointer brings up no tool tip.
    xdotool({"mousemove", "1365", "767"});
}

VirtualDesktop::~VirtualDesktop()
{
    m_server.terminate();
    m_server.waitForFinished();
}

// Returns without waiting for the program to come up; window() does that waiting. The environment
// and folder are set first because they only count for a process not yet started.
void VirtualDesktop::start(QProcess& process, const QString& program) const
{
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setWorkingDirectory(QFileInfo(program).path());
    process.start(program, {});
}

VirtualDesktop::Window VirtualDesktop::window(const QString& title) const
{
    QStringList found;
    waitFor("the window " + title, [&] {
        // A failed search counts as nothing found and is tried again. When several windows match,
        // the first one listed is taken.
        found = shownWindows(title).value_or(QStringList());
        return !found.isEmpty();
    });
    return {*this, found.first(), title};
}

VirtualDesktop::Window VirtualDesktop::messageBox() const
{
    return window(ProgramTitle);
}

void VirtualDesktop::waitUntilFinished(QProcess& process) const
{
    // Only the end is awaited; the exit code is left to the caller.
    waitFor("the program to finish", [&] { return process.state() == QProcess::NotRunning; });
}

/// The lines printed; nothing after an error, such as a window that went away during a search.
std::optional<QStringList> VirtualDesktop::xdotool(const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start("xdotool", arguments);
    if (!process.waitForFinished(PatienceMs))
        fail("xdotool " + arguments.join(u' ') + ": " + process.errorString());
    // Output on the error channel decides, not the exit code. A search that silently finds nothing
    // thus gives an empty list, which waitUntilClosed() must be able to tell from a failed one.
    if (!process.readAllStandardError().isEmpty())
        return std::nullopt;
    return QString(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

std::optional<QStringList> VirtualDesktop::shownWindows(const QString& title) const
{
    return xdotool({"search", "--onlyvisible", "--name", u'^' + title + u'$'});
}

void VirtualDesktop::waitFor(const QString& what, const std::function<bool()>& happened) const
{
    // The condition is called over and over, so it must bear repetition. qWaitFor also handles
    // events between the calls, which lets a QProcess notice that its program ended.
    if (QTest::qWaitFor(happened, PatienceMs))
        return;
    const auto titles = xdotool({"search", "--onlyvisible", "--name", AnyTitle, "getwindowname", "%@"});
    fail("Waited in vain for " + what + ". On the screen:\n" + titles.value_or(QStringList()).join(u'\n'));
}

const VirtualDesktop::Window& VirtualDesktop::Window::press(const QString& keys) const
{
    QStringList command{"key"};
    // "Tab*3 Return" becomes Tab Tab Tab Return in a single command. A key without a count gives 0
    // from toInt(), which max() raises to one press.
    for (const QString& key : keys.split(u' '))
        command << QStringList(std::max(1, key.section(u'*', 1).toInt()), key.section(u'*', 0, 0));
    send(command);
    return *this;
}

const VirtualDesktop::Window& VirtualDesktop::Window::type(const QString& text) const
{
    send({"type", text});
    return *this;
}

void VirtualDesktop::Window::closeWith(const QString& keys) const
{
    press(keys).waitUntilClosed();
}

void VirtualDesktop::Window::pressUntilMessage(const QString& keys) const
{
    constexpr int RepeatMs = 1000;
    const auto isShown = [this] {
        return !m_desktop.shownWindows(ProgramTitle).value_or(QStringList()).empty();
    };
    // Each round presses the keys, then gives the message box a second to appear before the next
    // round.
    m_desktop.waitFor("a message after " + keys, [&] {
        press(keys);
        return QTest::qWaitFor(isShown, RepeatMs);
    });
}

void VirtualDesktop::Window::send(const QStringList& command) const
{
    // Keys addressed to a window would be made-up events; those for the focus come the way a keyboard's do.
    if (!m_desktop.xdotool(QStringList{"windowfocus", m_id} + command))
        fail("The window closed before: " + command.join(u' '));
}

void VirtualDesktop::Window::waitUntilClosed() const
{
    m_desktop.waitFor("the window " + m_title + " to close", [this] {
        // Looks for the id among all titled windows, so a changed title does not pass for a closed
        // window. A failed search proves nothing and leads to another try.
        const std::optional<QStringList> shown = m_desktop.shownWindows(AnyTitle);
        return shown && !shown->contains(m_id);
    });
}

} // namespace radio::test

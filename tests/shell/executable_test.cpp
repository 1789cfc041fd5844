#include "support/program_folders.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace radio {
namespace {

using testing::HasSubstr;

constexpr int PatienceMs = 120000;

/// An X server of its own, so that the program gets real windows and real keys without a display.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
        while (!m_server.canReadLine() && m_server.waitForReadyRead(PatienceMs)) {
        }
        m_environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
        m_environment.insert("QT_QPA_PLATFORM", "xcb");
        m_environment.insert("LC_ALL", "C.UTF-8");
    }

    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    void start(QProcess& process, const QString& program, const QStringList& arguments = {}) const
    {
        process.setProcessEnvironment(m_environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
    }

    /// Waits for a window whose title matches, and types into it.
    bool press(const QString& title, const QStringList& keys) const
    {
        return xdotool({"search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"}) &&
               xdotool(QStringList("key") + keys);
    }

private:
    bool xdotool(const QStringList& arguments) const
    {
        QProcess process;
        start(process, "xdotool", arguments);
        return process.waitForFinished(PatienceMs) && process.exitCode() == 0;
    }

    QProcess m_server;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

TEST(Executable, StartsFromAFreshProgramFolderAndCloses)
{
    const test::TempProgramFolder folder;
    const QString executable = folder.file("radio-programmer");
    ASSERT_TRUE(QFile::copy(test::builtProgramFolder().file("radio-programmer"), executable));
    const VirtualDisplay display;
    QProcess program;
    display.start(program, executable);

    ASSERT_TRUE(display.press("^Mode Select$", {"Return"}));
    ASSERT_TRUE(display.press(R"(^DODI5V AZA\[DAD-O5ZOZ2:.*new\.rdt\] Ver:1\.)", {"alt+f", "x"}));

    ASSERT_TRUE(program.waitForFinished(PatienceMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_THAT(folder.read("language/mysetup.ini").toStdString(), HasSubstr("IsFirstRun=0"));
    EXPECT_EQ(folder.read("Setting.ini"), QByteArray(8, '\0'));
}

} // namespace
} // namespace radio

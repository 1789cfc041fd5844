#include "platform/code_page.h"
#include "platform/language.h"
#include "support/program_folders.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

/// Every test starts in English and code page 1252, and fails when it asks for a text that is missing.
class KnownStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        radio::setAnsiCodePage(radio::CodePage::Western);
        radio::loadLanguage(radio::test::builtProgramFolder(), radio::Language::English);
        radio::setMissingTextHandler([](radio::TextId text) {
            ADD_FAILURE() << "The language file lacks text " << text.id << " of section " << text.section;
        });
    }
};

/// The platform without a display complains of every window that it cannot decorate.
void printMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // RADIO_TEST_PLATFORM=xcb shows the windows of a test.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("RADIO_TEST_PLATFORM", "offscreen").toUtf8());
    const QTemporaryDir userSettings;
    qputenv("XDG_CONFIG_HOME", userSettings.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", userSettings.path().toUtf8());

    qInstallMessageHandler(printMessage);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new KnownStart);
    return RUN_ALL_TESTS();
}

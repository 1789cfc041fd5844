/*
 * Starts the main window over a folder of prepared settings and language files, then checks what
 * it shows and what it writes back. The window tests differ in the state of that folder: old
 * settings, garbled bytes, or folders standing where files belong. The language test needs no
 * window and calls the choice of language directly.
 */
#include "main_window_fixture.h"

namespace radio {
namespace {

using namespace test;
using testing::HasSubstr;
using testing::IsEmpty;

using StartUp = MainWindowTest;

TEST(StartLanguage, FollowsTheLocaleExceptThatExportEditionsHaveNoSimplifiedChinese)
{
    using enum Language;
    // Only "804" depends on the edition; "404" and "409" give the same language in all three rows.
    const std::vector<std::pair<Edition, Language>> forSimplified{
        {Edition::Domestic, SimplifiedChinese},
        {Edition::ExportEnglish, English},
        {Edition::ExportTraditionalChinese, TraditionalChinese}};
    for (const auto& [edition, language] : forSimplified) {
        EXPECT_EQ(startLanguage("804", edition), language);
        EXPECT_EQ(startLanguage("404", edition), TraditionalChinese);
        EXPECT_EQ(startLanguage("409", edition), English);
    }
}

TEST_F(StartUp, OnlyTheFirstRunOfAnExportEditionAsksForTheMode)
{
    // This file does not keep the start from counting as a first run: the dialog shows SameName
    // unchecked despite the stored 1, and CommHandle goes from 2 to 0.
    folder.write("language/mysetup.ini", "[language]\nSameName=1\nCommHandle=2\n");
    prompts.onDialog("Frm_ToolMode", [](WindowDriver& dialog) {
        EXPECT_FALSE(dialog.isChecked("SameName"));
        dialog.setChecked("SameName", true);
        dialog.ok();
    });
    // One handler serves two starts, because the second must not ask again.
    start();
    start();
    EXPECT_TRUE(workspace->settings().SameName());
    EXPECT_THAT(folder.read("language/mysetup.ini").toStdString(), HasSubstr("CommHandle=0"));

    QFile::remove(folder.file("language/mysetup.ini"));
    startDomestic();
    EXPECT_FALSE(ProgramSettings(folder).IsFirstRun());
}

TEST_F(StartUp, GarbledFilesNeverStopIt)
{
    setMissingTextHandler({});
    // The size is passed because of the zero byte inside: without it the array would end after
    // five bytes instead of eight.
    for (const char* file :
         {"CountryData.ini", "language/english.ini", "Help/english.HPT", "Init.EXT", "Default.ini"})
        folder.write(file, QByteArray("\xFF\xFE\"[=\0,9", 8));
    folder.write("Setting.ini", "\1\2\3");
    folder.write("language/mysetup.ini",
                 "[language]\ncomPort=x\nSameName=99999999\nLastFile=/gone/mine.rdt\n");

    EXPECT_TRUE(start().isOpen());

    EXPECT_THAT(user->takeMessages(), IsEmpty());
    EXPECT_EQ(workspace->CurFileName(), "new.rdt");
    EXPECT_EQ(window->findChild<QWidget*>("Frame_QH"), nullptr);
    EXPECT_NE(tree().node("N20"), nullptr);
    EXPECT_EQ(tree().node("N21"), nullptr);
    // The three bytes found are kept and filled up with zeros to eight.
    EXPECT_EQ(folder.read("Setting.ini"), QByteArray("\1\2\3\0\0\0\0\0", 8));
}

TEST_F(StartUp, SettingsThatCannotBeWrittenDoNotGetInTheWay)
{
    // A folder in a file's place cannot be written, whoever runs the test.
    QFile::remove(folder.file("language/mysetup.ini"));
    // The settings file had to go first, since mkdir fails where the name is taken.
    for (const char* file : {"language/mysetup.ini", "Setting.ini"})
        QDir().mkdir(folder.file(file));

    EXPECT_TRUE(startDomestic().isOpen());
    EXPECT_THAT(user->takeMessages(), IsEmpty());
}

} // namespace
} // namespace radio

#pragma once

#include "csv/list_export.h"
#include "csv/list_import.h"
#include "platform/language.h"
#include "support/data_builders.h"
#include "support/printers.h"
#include "support/program_folders.h"
#include "support/scripted_messenger.h"

#include <gmock/gmock.h>

#include <array>
#include <span>

namespace radio::test {

class CountingProgress : public Progress {
public:
    void begin(const QString&, const std::vector<int>& itemCounts) override { plan = itemCounts; }
    void nextItem() override { ++items; }
    void endTable() override { ++tablesEnded; }
    void end() override { ended = true; }

    std::vector<int> plan;
    int items = 0;
    int tablesEnded = 0;
    bool ended = false;
};

/// In the lines of these tests "{20001}" stands for that language text and "{o60053}" for one of the section
/// "OPTION", so that they hold whatever the wording.
inline QString worded(QString text)
{
    for (qsizetype start = 0; (start = text.indexOf(u'{')) >= 0;) {
        const QString id = text.sliced(start + 1).section(u'}', 0, 0);
        const bool isOption = id.startsWith(u'o');
        text.replace(
            start, id.size() + 2,
            GetLangText(TextId(id.sliced(isOption).toInt(), isOption ? TextId::Option : TextId::Other)));
    }
    return text;
}

/// The ends that a line may have.
inline const std::array<QString, 3> LineEnds{"\r\n", "\n", "\r"};

inline const QString WrongFile = "ImportFromFileError";
inline const QString Unreadable = "ImportFromFileErrorr";

/// The lines of a file of the kind, which the import refuses as unreadable, naming the cause.
struct UnreadableFile {
    CsvListKind kind;
    QStringList lines;
    QString cause;
};

class CsvTest : public testing::Test {
protected:
    void setSameName(bool allowed) { EXPECT_TRUE(workspace.settings().setSameName(allowed)); }

    /// A file of the lines, which `end` ends.
    ListFile file(CsvListKind kind, const QStringList& lines, const QString& end = "\r\n")
    {
        return rawFile(kind, ansiCodePage().encode(worded(lines.join(end) + end)));
    }

    ListFile rawFile(CsvListKind kind, const QByteArray& content, const QString& extension = ".CSV")
    {
        return {kind, folder.write(QString::number(++m_files) + extension, content)};
    }

    ImportResult import(const std::vector<ListFile>& files)
    {
        return ImportFromFiles(workspace, files, messenger, progress);
    }

    /// Imports one list that is expected to be sound.
    void load(CsvListKind kind, const QStringList& lines)
    {
        EXPECT_TRUE(import({file(kind, lines)}).complete) << qPrintable(messenger.told.join("; "));
    }

    /// Expects the file to be refused with a message that starts with `error`, followed on the next line by
    /// the `cause` unless it is left out, and nothing to change.
    void expectRefused(const ListFile& file, const QString& error, const std::optional<QString>& cause = {})
    {
        const DataSet before = data;
        EXPECT_FALSE(import({file}).complete);
        const QStringList told = std::exchange(messenger.told, {});
        ASSERT_EQ(told.size(), 1) << qPrintable(told.join("; "));
        EXPECT_EQ(told[0].section(u'\n', 0, 0),
                  QString("%1---%2--%3").arg(error).arg(int(file.kind)).arg(file.path));
        if (cause) {
            EXPECT_EQ(told[0].section(u'\n', 1), worded(*cause));
        }
        EXPECT_TRUE(data == before);
    }

    /// Expects each file to be refused as unreadable with its cause, its lines ended by each of `ends`.
    void expectEachUnreadable(const std::vector<UnreadableFile>& files,
                              std::span<const QString> ends = LineEnds)
    {
        for (const QString& end : ends) {
            for (const auto& [kind, lines, cause] : files) {
                SCOPED_TRACE(qPrintable(worded(lines.join(u'|')) + " " + end.toUtf8().toHex()));
                expectRefused(file(kind, lines, end), Unreadable, cause);
            }
        }
    }

    QByteArray exported(CsvListKind kind)
    {
        EXPECT_TRUE(ExportToFiles(workspace, {{kind, folder.file("out.CSV")}}, messenger));
        return folder.read("out.CSV");
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
    DataSet& data = workspace.data();
    ScriptedMessenger messenger;
    CountingProgress progress;

private:
    int m_files = 0;
};

/// The program's languages, each with the code page of its system.
inline constexpr std::array Languages{std::pair{Language::English, CodePage::Western},
                                      std::pair{Language::SimplifiedChinese, CodePage::SimplifiedChinese},
                                      std::pair{Language::TraditionalChinese, CodePage::TraditionalChinese}};

/// Calls `run(language, codePage)` in each of the program's languages, in the code page of its system.
void forEachLanguage(const ProgramFolder& folder, auto&& run)
{
    for (const auto& [language, codePage] : Languages) {
        SCOPED_TRACE(testing::Message() << "language " << int(language));
        loadLanguage(folder, language);
        setAnsiCodePage(codePage);
        run(language, codePage);
    }
}

/// The same with `SameName` off, then on: `run(language, codePage, sameName)`.
void forEachLanguageAndSameName(Workspace& workspace, auto&& run)
{
    forEachLanguage(workspace.folder(), [&](Language language, int codePage) {
        for (const bool sameName : {false, true}) {
            SCOPED_TRACE(testing::Message() << "SameName " << sameName);
            ASSERT_TRUE(workspace.settings().setSameName(sameName));
            run(language, codePage, sameName);
        }
    });
}

/// A data set with a few records in every list, which refer to each other and have few default values.
DataSet sampleDataSet();

/// The sample with every field of a channel, a zone and two contacts set to a value of its own, in the form
/// that a file gives back: the code of a tone that is off is 0. Its frequencies are held exactly by a double,
/// so that records compare equal; the data file keeps them to 10 Hz in any case.
DataSet everyFieldSet();

} // namespace radio::test

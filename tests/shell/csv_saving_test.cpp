#include "csv/csv_fixture.h"
#include "csv/line_syntax.h"
#include "csv/list_export.h"
#include "csv/list_import.h"
#include "datafile/changes.h"
#include "datafile/data_file.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/scripted_messenger.h"

#include <gmock/gmock.h>

namespace radio::test {
namespace {

class NoProgress : public Progress {
    void begin(const QString&, const std::vector<int>&) override {}
    void nextItem() override {}
    void end() override {}
};

/// The fields of a line as the export wrote them, joined again in quotes after one was replaced.
QByteArray replaced(const QByteArray& line, int position, const QString& cell)
{
    QString text = ansiCodePage().decode(line);
    csv::Fields fields;
    EXPECT_TRUE(csv::Split_LineStr(text, fields));
    QStringList quoted;
    for (int field = 0; field < std::ssize(fields); ++field)
        quoted << u'"' + (field == position ? cell : fields[field].toString()) + u'"';
    return ansiCodePage().encode(quoted.join(u','));
}

/// Expects the save of an imported data set to fail naming `value`, or to store all of it but what the file
/// cannot keep, and then to say so.
void expectSavedOrNamed(Workspace& workspace, const TempProgramFolder& folder, ScriptedMessenger& messenger,
                        const QString& value)
{
    DataSet kept = workspace.data();
    messenger.told.clear();
    if (!SaveFile(workspace, folder.file("saved.rdt"), messenger)) {
        const QString named = GetLangText(T(109011, "%1: %2 does not fit this field")).arg(QString(), value);
        EXPECT_THAT(messenger.told.join(u'\n').toStdString(), testing::HasSubstr(named.toStdString()));
        return;
    }
    const bool warned = messenger.lastSeverity == Messenger::Severity::Warning;
    // A file keeps no code number for a quick call of no kind and no name of an unused group list without
    // members, which the save need not tell.
    for (QCallData& call : kept.Head.OneKeyData.Q_Call)
        call.Call_ID = call.Kind == 0 ? 0 : call.Call_ID;
    kept.GCall_List.editAll([](int, GCallData& list) {
        if (list.G_Count == 0 && list.Valid == 0)
            list.G_Name = u"";
    });
    // Nor does it keep a group list that the import left without members, or more of a contact ID than its
    // low 24 bits; those the save tells.
    const DataSet imported = kept;
    kept.GCall_List.editAll([](int, GCallData& list) {
        if (list.G_Count == 0) {
            list.Valid = 0;
            list.G_Name = u"";
        }
    });
    const auto idModulo = [](ContactData& contact) { contact.Code &= AllCallId; };
    kept.Contacts.editUsed(idModulo);
    kept.RX_Contacts.editUsed(idModulo);
    EXPECT_TRUE(warned || datafile::isSameData(kept, imported)) << "the save left data out and said nothing";

    ASSERT_TRUE(Load_File_Ver(workspace, folder.file("saved.rdt"), messenger, {.quiet = true}));
    EXPECT_TRUE(datafile::isSameData(workspace.data(), kept))
        << (warned ? "the save changed more than it said" : "the save changed data and said nothing");
}

// Whatever number a cell holds, the import refuses its file, or leaves data that a data file saves whole, or
// whose save says what it changed or names what it cannot hold.
TEST(CsvSaving, AnImportedCellSavesOrTheSaveNamesIt)
{
    const TempProgramFolder folder;
    Workspace workspace(folder);
    ScriptedMessenger messenger;
    NoProgress progress;
    DataSet& data = workspace.data();
    putChannel(data, 0, "Home", 145.5);
    putRoamingChannel(data, 0, "Roam");
    putMessage(data, 0, "Hi");
    data.FMDadas.edit(0) = {.ID = 1, .Valid = 1, .RxFre = 88.5};
    putRadioID(data, 0, "Me", 1);
    putContact(data, 0, "Group", 9);
    putGroupList(data, 0, "Listen", {0});
    fillContactDatabase(data, 1);
    const DataSet sample = data;
    const QStringList numbers{"-1", "256", "70000", "16777216", "50000"};

    for (const CsvListKind kind : AllCsvListKinds) {
        data = sample;
        const QString path = folder.file("list.CSV");
        ASSERT_TRUE(ExportToFiles(workspace, {{kind, path}}, messenger));
        const QList<QByteArray> lines = folder.read("list.CSV").split('\n');
        if (lines.size() < 3)
            continue;
        const QByteArray header = lines[0].trimmed();
        const QByteArray line = lines[1].trimmed();
        QString text = ansiCodePage().decode(header);
        csv::Fields titles;
        EXPECT_TRUE(csv::Split_LineStr(text, titles));
        for (int position = 0; position < std::ssize(titles); ++position) {
            for (const QString& number : numbers) {
                SCOPED_TRACE(testing::Message()
                             << "list " << int(kind) << ", " << qPrintable(titles[position].toString())
                             << ": " << qPrintable(number));
                workspace.data() = sample;
                messenger.told.clear();
                folder.write("cell.CSV", header + "\r\n" + replaced(line, position, number) + "\r\n");
                if (ImportFromFiles(workspace, {{kind, folder.file("cell.CSV")}}, messenger, progress)
                        .complete)
                    expectSavedOrNamed(workspace, folder, messenger, number);
            }
        }
    }
}

// What the program exports as a list set and imports again saves as it did before, in every language and
// mode.
TEST(CsvSaving, TheProgramsOwnListSetSavesToTheSameBytes)
{
    const TempProgramFolder folder;
    Workspace workspace(folder);
    ScriptedMessenger messenger;
    NoProgress progress;
    forEachLanguageAndSameName(workspace, [&](Language language, int, bool) {
        workspace.data() = everyFieldSet();
        // A name beyond ASCII goes out and comes back in the code page of the language's system.
        workspace.data().ChannelDadas.edit(6).Name = language == Language::English ? u"Hügel" : u"山頂";
        ASSERT_TRUE(SaveFile(workspace, folder.file("before.rdt"), messenger));
        ASSERT_TRUE(ExportToFileList(workspace, folder.file("set.LST"), messenger));

        const ImportResult result =
            ImportFromFileList(workspace, folder.file("set.LST"), messenger, progress);
        EXPECT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        EXPECT_THAT(result.notes, testing::IsEmpty());
        ASSERT_TRUE(SaveFile(workspace, folder.file("after.rdt"), messenger));
        EXPECT_TRUE(folder.read("after.rdt") == folder.read("before.rdt"));
    });
}

} // namespace
} // namespace radio::test

/*
 * Imports small CSV lists in which a name or an ID occurs twice, then checks the questions asked,
 * the conflict log and the data left behind. The messenger's answers are scripted: the first
 * decides whether the run goes on, the second whether repeated names are numbered or kept. Runs
 * within one test share the data and the messenger, so later checks depend on what earlier runs
 * left unless the test resets it.
 */
#include "csv/csv_fixture.h"

namespace radio::test {
namespace {

using namespace testing;
using enum CsvListKind;
using enum Messenger::Answer;

class CsvConflicts : public CsvTest {
protected:
    /// The names that channels of these names get when they are to be made unique.
    QStringList madeUnique(const QStringList& names)
    {
        // Yes to going on, then Yes to numbering the repeats.
        messenger.answers = {Yes, Yes};
        // The only column is the name, so each line goes to the row of its place and the loop
        // below can read the rows from 0.
        load(Channels, QStringList{"{20001}"} + names);
        QStringList stored;
        for (int row = 0; row < names.size(); ++row)
            stored << data.ChannelDadas[row].Name.text();
        return stored;
    }
};

TEST_F(CsvConflicts, RepeatedNamesGetACounter)
{
    // The counter takes the first number that is free: Home1, then Home3, because Home2 is taken.
    // A digit that ends the name gives way to the counter, so the second CH5 becomes CH1.
    EXPECT_THAT(madeUnique({"Home", "Home2", "Home", "Home", "CH5", "CH5"}),
                ElementsAre("Home", "Home2", "Home1", "Home3", "CH5", "CH1"));
    EXPECT_THAT(messenger.asked, ElementsAre(worded("{99008}\r\n{99010}"), worded("{99008}\r\n{99009}")));
    EXPECT_THAT(madeUnique(QStringList(12, "Home")).last(3), ElementsAre("Home9", "Home10", "Home11"));
    // Both names are cut to the same 16 characters. The counter needs one of them, so the first
    // letter is dropped to keep the length at 16.
    EXPECT_THAT(madeUnique({"ABCDEFGHIJKLMNOP east", "ABCDEFGHIJKLMNOP west"}),
                ElementsAre("ABCDEFGHIJKLMNOP", "BCDEFGHIJKLMNOP1"));
}

TEST_F(CsvConflicts, TheAnswerHoldsForTheWholeRunAndEveryRepeatIsLogged)
{
    messenger.answers = {Yes, No};
    // Each entry names the new row, then the latest earlier row with that name: 7 is logged
    // against 2, not 4. Rows 2 and 4 are then renamed, which leaves 7 as the partner of 8. Both
    // zone lines fill row 1, so zone name A is no repeat.
    const ImportResult result = import(
        {file(Channels, {"{10000},{20001}", "4,Home", "2,Home", "7,Home", "2,Club", "4,Hill", "8,Home"}),
         file(Zones, {"{10200},{20211},{20202}", "1,A,Home", "1,A,Club"})});
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(messenger.asked.size(), 2);
    EXPECT_EQ(data.ChannelDadas[7].Name.text(), "Home");
    // A line that fills a row again repeats no name of the line that it replaces.
    EXPECT_THAT(result.ConflictLog, ElementsAre(worded("{99008},{29110}:Home({99012}2,{99012}4)"),
                                                worded("{99008},{29110}:Home({99012}7,{99012}2)"),
                                                worded("{99008},{29110}:Home({99012}8,{99012}7)")));
    EXPECT_EQ(data.Zones[0].ZoneName.text(), "A");
}

TEST_F(CsvConflicts, ARepeatedIDOrARefusalStopsTheWholeRun)
{
    const DataSet before = data;
    const ListFile messages = file(Messages, {"{11204}", "Hi"});
    // IDs compare as numbers, so 7.0 in row 4 repeats 7 in row 3, while the 0 and the blank ID are
    // not logged.
    ImportResult result =
        import({messages, file(RadioIDs, {"{10101},{10103}", "0,A", ",B", "7,C", "7.0,D"})});
    EXPECT_THAT(messenger.told, ElementsAre(worded("{99007}")));
    EXPECT_THAT(result.ConflictLog, ElementsAre(worded("{99007},{29111}:7.0({99012}4,{99012}3)")));
    EXPECT_FALSE(result.complete);

    messenger.answers = {No};
    result = import({messages, file(Channels, {"{20001}", "A", "A"}), messages});
    EXPECT_EQ(result.ConflictLog.size(), 1);
    EXPECT_TRUE(data == before && progress.ended);

    // A repeat is asked about before a cell of its row fails the file, so that the answer can still stop the
    // run.
    messenger.answers = {No};
    // What the runs above told and asked is still held here and would spoil the checks below.
    messenger.told.clear();
    messenger.asked.clear();
    result = import({messages, file(Channels, {"{20001},{20034}", "A,1", "A,256"})});
    EXPECT_EQ(messenger.asked.size(), 1);
    EXPECT_THAT(messenger.told, IsEmpty());
    EXPECT_TRUE(data == before);
}

/// A channel file without rows for the VFOs keeps them, and its export writes them after the channels: a
/// name that a kept VFO repeats is asked about, logged and numbered as in a file that holds the VFOs' rows.
TEST_F(CsvConflicts, AKeptVfoRepeatsANameAsARowOfTheFileWould)
{
    const DataSet before = data;
    const QStringList channels{"{20001},{20002}", "Channel VFO B,145.5", "Channel VFO A,433.5"};
    // Restores the data and clears the questions first, so that results of different calls can be
    // compared.
    const auto importOnce = [&](const ListFile& file, const QList<Messenger::Answer>& answers) {
        data = before;
        messenger.answers = answers;
        messenger.asked.clear();
        const ImportResult result = import({file});
        QStringList names;
        for (const int row : {0, 1, VfoARow, VfoBRow})
            names << data.ChannelDadas[row].Name.text();
        return std::tuple(result.ConflictLog, messenger.asked, names);
    };
    const QString repeatOfA = worded("{99008},{29110}:Channel VFO A({99012}4001,{99012}2)");
    const QString repeatOfB = worded("{99008},{29110}:Channel VFO B({99012}4002,{99012}1)");
    const ListFile kept = file(Channels, channels);
    EXPECT_EQ(importOnce(kept, {Yes, No}),
              std::tuple(QStringList{repeatOfA, repeatOfB},
                         QStringList{worded("{99008}\r\n{99010}"), worded("{99008}\r\n{99009}")},
                         QStringList{"Channel VFO B", "Channel VFO A", "Channel VFO A", "Channel VFO B"}));
    // Must follow the run answered Yes, No: the data then still holds the repeated names, and the
    // export carries them in rows for the VFOs as well.
    const ListFile withVfos = rawFile(Channels, exported(Channels));
    for (const QList<Messenger::Answer>& answers : {QList{Yes, No}, QList{Yes, Yes}, QList{No}}) {
        // The sum tells the three cases apart: 3 for Yes, No, 4 for Yes, Yes and 1 for No.
        SCOPED_TRACE(answers.size() + answers.count(Yes));
        EXPECT_EQ(importOnce(kept, answers), importOnce(withVfos, answers));
    }
    EXPECT_EQ(std::get<2>(importOnce(kept, {Yes, Yes})).last(2),
              QStringList({"Channel VFO A1", "Channel VFO B1"}));
    importOnce(kept, {No});
    EXPECT_TRUE(data == before);
}

TEST_F(CsvConflicts, WhatMayRepeatDependsOnTheListAndOnSharedNames)
{
    const auto conflicts = [&](CsvListKind kind, const QStringList& lines) {
        return !import({file(kind, lines)}).ConflictLog.isEmpty();
    };
    // The setting frees only the names of channels and contacts. Radio ID and scan list names
    // conflict either way, as does a contact's ID unless the {10508} cells differ; the contact
    // database may repeat both.
    for (const bool sameName : {false, true}) {
        setSameName(sameName);
        EXPECT_EQ(conflicts(Channels, {"{20001}", "A", "A"}), !sameName);
        EXPECT_EQ(conflicts(Contacts, {"Radio ID,Name", "1,A", "2,A"}), !sameName);
        EXPECT_TRUE(conflicts(RadioIDs, {"{10101},{10103}", "1,A", "2,A"}));
        EXPECT_TRUE(conflicts(ScanLists, {"{20301},{20303}", "A,", "A,"}));
        EXPECT_TRUE(conflicts(Contacts, {"Radio ID", "1", "1"}));
        EXPECT_FALSE(conflicts(Contacts, {"Radio ID,{10508}", "1,{20550}", "1,{20551}"}));
        EXPECT_FALSE(conflicts(ContactDatabase, {"Radio ID,Name", "1,A", "1,A"}));
    }
}

} // namespace
} // namespace radio::test

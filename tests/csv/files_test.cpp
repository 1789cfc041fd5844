#include "csv/csv_fixture.h"
#include "csv/line_syntax.h"
#include "csv/list_set.h"
#include "support/full_disk.h"

#include <QDir>

#include <random>

namespace radio::test {
namespace {

using namespace testing;
using enum CsvListKind;

class CsvFiles : public CsvTest {
protected:
    /// The used rows as "number:name".
    static QStringList names(const auto& list)
    {
        QStringList found;
        list.forEachUsed([&](int row, const auto& record) {
            found << QString::number(row + 1) + u':' + record.Name.text();
        });
        return found;
    }

    ImportResult importSet(const QByteArray& content)
    {
        return ImportFromFileList(workspace, folder.write("set.LST", content), messenger, progress);
    }

    /// Enough LF-ended records for the file not to count as one line.
    static QByteArray manyRecords() { return QByteArray("9,,,,,,\n").repeated(1300); }

    static inline const QString RowsRepeated =
        "More than one line gives these rows, and each later line is read over the one before it, so a cell "
        "that it lacks or leaves empty may keep what the earlier line gave:";
};

/// A quote opens a quoted cell only where the cell begins, after its blanks, as a spreadsheet reads it.
TEST(CsvLines, SplitAtCommasOutsideQuotedCells)
{
    const std::vector<std::pair<QString, QStringList>> cases{
        {R"("a,b","ab""c","")", {"a,b", "ab\"c", ""}},
        {"1,Channel 1,", {"1", "Channel 1", ""}},
        {R"( "x" ,a"b,c"d, y )", {" x ", "a\"b", "c\"d", " y"}},
        {R"(2,5" mast,431.50000)", {"2", "5\" mast", "431.50000"}},
        // A quote closes its cell only before the separator or the line end; any other is a character.
        {R"("ab"c",x)", {"ab\"c", "x"}},
        {R"("5" mast","Smith, "JJ" John" ,"Say "hi"")", {"5\" mast", "Smith, \"JJ\" John ", "Say \"hi\""}},
        {R"("a" b",x)", {"a\" b", "x"}},
        // A quote at the end may be a lone one.
        {R"("Dish 12"")", {"Dish 12\""}},
        {R"("Say ""hi"", all","Open)", {"Say \"hi\", all", "Open"}},
        // Where a quote of the cell is a character, its quotes were not doubled: two quotes before the
        // separator or the line end are that quote and the closing one; before anything else, one quote.
        {R"("1","The "Den"","145.50000","145.60000")", {"1", "The \"Den\"", "145.50000", "145.60000"}},
        {R"(""Den"" ,"5" a ""b"" c")", {"\"Den\" ", "5\" a \"b\" c"}},
        // A LF in a line is a character of its quoted cell, as a line break of the text.
        {"\"Say \"hi\"\"\nthen\",x", {"Say \"hi\"\nthen", "x"}},
    };
    for (auto [line, expected] : cases) {
        csv::Fields fields;
        EXPECT_TRUE(csv::Split_LineStr(line, fields));
        EXPECT_THAT(fields, ElementsAreArray(expected)) << qPrintable(line);
    }
}

TEST_F(CsvFiles, AnyLineEndWillDo)
{
    for (const char* end : {"\r\n", "\n", "\r"}) {
        QByteArray content = "Radio ID,Name$$1,A$,$3,\"B\nC\"";
        EXPECT_TRUE(import({rawFile(Contacts, content.replace('$', end))}).complete);
        EXPECT_THAT(names(data.Contacts), ElementsAre("1:A", "3:B\nC"));
    }
}

/// Each line holds a case of the rule by which quotes make cells, so that a case which the reader gets wrong
/// changes its row, or the rows after it, with any line end. In a file whose lines end with a lone LF, an
/// inch mark that opened a cell would find a quote that closes it on the next line.
TEST_F(CsvFiles, AQuoteOpensACellOnlyAtTheStartOfTheCell)
{
    const QByteArray lines[] = {
        "Radio ID,Name,City",
        "1,5\" mast,Oslo", // a quote inside a cell is a character
        "2,Pole 7\",Hamar",
        "3,\"Dish, 12\"\"\",Bergen", // a quoted cell holds commas, and a doubled quote is one quote
        "4, \"Yagi\" ,Molde", // blanks may stand before the quote
        "5,\"B\n\"\"C\"\"\",Lund", // and a line break, where the cell closes
        "6,\"ab\"c\",\"Li, \"JJ\" Wu\"", // a quote that no separator follows is a character
        "7,\"Say \"\"hi\"\", all\",Alta",
        "8,Bodo,\"Dish 12\"\"", // a line that ends with a doubled quote closes its cell
        "9,\"7\" pole\" ,Last",
        "10,Alta,\"Say \"hi\"\"", // and so does one that holds a quote which is a character
        "11,Mast 5\",Vardo", // whose inch mark would close that cell on the line before
        "12,Bryne,\"Say \"\"hi\"\"\nthen\"", // a doubled quote alone holds a line break as any cell
        "13,Last,Vardo",
        "\"14\",\"The \"Den\"\",\"Oslo\"", // two quotes after a quote that is a character close the cell
        "\"15\",\"\"Den\"\",Lund",
        "16,\"5\" mast\nDen\"\",Tana", // and a cell that holds a line break, before any later quote
    };
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(QByteArray(end).toHex().constData());
        QByteArray content;
        for (const QByteArray& line : lines)
            content += line + end;
        EXPECT_TRUE(import({rawFile(Contacts, content)}).complete) << qPrintable(messenger.told.join("; "));
        QStringList read;
        data.Contacts.forEachUsed([&](int row, const ContactData& contact) {
            read << QString("%1:%2|%3").arg(row + 1).arg(contact.Name.text(), contact.City.text());
        });
        EXPECT_THAT(read,
                    ElementsAre("1:5\" mast|Oslo", "2:Pole 7\"|Hamar", "3:Dish, 12\"|Bergen", "4:Yagi|Molde",
                                "5:B\n\"C\"|Lund", "6:ab\"c|Li, \"JJ\" Wu", "7:Say \"hi\", all|Alta",
                                "8:Bodo|Dish 12\"", "9:7\" pole|Last", "10:Alta|Say \"hi\"",
                                "11:Mast 5\"|Vardo", "12:Bryne|Say \"hi\"\nthen", "13:Last|Vardo",
                                "14:The \"Den\"|Oslo", "15:\"Den\"|Lund", "16:5\" mast\nDen\"|Tana"));
    }

    // Where lines end with CR LF, a lone LF outside a quoted cell ends one too.
    EXPECT_TRUE(import({rawFile(Contacts, "Radio ID,Name\r\n1,5\" mast\n2,B\n")}).complete);
    EXPECT_THAT(names(data.Contacts), ElementsAre("1:5\" mast", "2:B"));
}

/// An older export writes every field in quotes and leaves a quote in a name as it stands.
TEST_F(CsvFiles, AnOlderExportReadsAsWritten)
{
    data.ChannelDadas.clear(); // so that no alarm channel names a channel that the file replaces
    for (const QString& end : LineEnds) {
        SCOPED_TRACE(end.toUtf8().toHex().constData());
        const ImportResult result = import(
            {file(Channels,
                  {R"("{10000}","{20001}","{20010}","{10002}")", R"("1","The "Den"","145.50000","145.60000")",
                   R"("2",""Den"","431.00000","438.50000")"},
                  end)});
        EXPECT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        EXPECT_THAT(result.notes, IsEmpty());
        const auto channel = [&](int row) {
            const CHData& read = data.ChannelDadas[row];
            return std::tuple(read.Name.text(), read.RX_Fre, read.Dup, std::round(read.Offset_Fre * 1e5));
        };
        EXPECT_EQ(channel(0), std::tuple(QString("The \"Den\""), 145.5, std::int16_t(PlusOffset), 1e4));
        EXPECT_EQ(channel(1), std::tuple(QString("\"Den\""), 431.0, std::int16_t(PlusOffset), 7.5e5));
    }
}

/// A line that ends inside a quoted cell cannot say where its cells end. Where lines end with a lone LF, a
/// quoted cell keeps a line break only when it closes as a cell does, within the length of any cell.
TEST_F(CsvFiles, ALineThatEndsInsideAQuotedCellIsRefused)
{
    const QString neverClosed = "the line ends inside the cell that the double quote at character %1 opens";
    const std::vector<std::pair<QByteArray, QString>> cases{
        // The cell would close on the next line, but a CR ends every line.
        {"Radio ID,Name\r\n1,\"A\r\nB\"\r\n", "line 2, " + neverClosed.arg(3)},
        // A quote that no separator follows is a character of the cell.
        {"Radio ID,Name\r\n1,\"5\" mast\r\n2,B\r\n", "line 2, " + neverClosed.arg(3)},
        {"Radio ID,Name\n1,\"5\" mast\n2,\"B\"\n", "line 2, " + neverClosed.arg(3)},
        {"Radio ID,Name\r1,\"5\" mast\r2,B\r", "line 2, " + neverClosed.arg(3)},
        {"Radio ID,Name\r\n1,\"A\r\n2,B\r\n", "line 2, " + neverClosed.arg(3)},
        {"Radio ID,Name\n1,\"A\n2,\"B\"\n", "line 2, " + neverClosed.arg(3)},
        // Where lines end with a lone LF, the first quote after the LF that is not doubled decides.
        {"Radio ID,Name\n1,\"Mast\n5\" high\"\n", "line 2, " + neverClosed.arg(3)},
        {"Radio ID,Name\r1,A\r2, \"B\"\"C", "line 3, " + neverClosed.arg(4)},
        {"Radio ID,Name,City\r\n1,\"A\nB\",\"C\r\n", "line 3, " + neverClosed.arg(4)},
        {"\"Radio ID,Name\n1,A\n", "line 1, " + neverClosed.arg(1)},
        {"Radio ID,Name\n1,\"A\n" + QByteArray(70000, 'x') + "\",x\n", "line 2, " + neverClosed.arg(3)},
    };
    for (const auto& [content, cause] : cases)
        expectRefused(rawFile(Contacts, content), Unreadable, cause);
}

TEST_F(CsvFiles, AMessageOfSeveralLinesReadsBack)
{
    PreSMSData& message = data.PreSMSs.edit(0);
    message.Valid = 1;
    message.Context = u"QRV\r\n\r\n145.500";
    const DataSet original = data;
    QByteArray written = exported(Messages);
    EXPECT_TRUE(written.endsWith("\r\n\"1\",\"QRV\n\n145.500\"\r\n"));
    EXPECT_TRUE(import({rawFile(Messages, written)}).complete);
    EXPECT_TRUE(data == original);
    EXPECT_TRUE(import({rawFile(Messages, written.replace("\r\n", "\n"))}).complete);
    EXPECT_TRUE(data == original);
}

TEST_F(CsvFiles, LinesSurviveTheChunksInWhichFilesAreWrittenAndRead)
{
    fillContactDatabase(data, 3000);
    const DataSet original = data;
    const ListFile written = rawFile(ContactDatabase, exported(ContactDatabase));
    data.RX_Contacts.clear();
    EXPECT_TRUE(import({written}).complete);
    EXPECT_TRUE(data == original);
    EXPECT_THAT(progress.plan, ElementsAre(500000));
    EXPECT_EQ(progress.items, 3000);
    EXPECT_TRUE(progress.tablesEnded == 1 && progress.ended);
}

TEST_F(CsvFiles, TheRowIsTheNumberCellOrElseThePosition)
{
    const CHData vfoA = data.ChannelDadas[VfoARow];
    load(Channels, {"{10000},{20001}", "5,A", " ,B", "3.5,C", "4002,E", "5,F", "7"});
    EXPECT_THAT(names(data.ChannelDadas), ElementsAre("2:B", "4:C", "5:F", "4001:Channel VFO A", "4002:E"));
    EXPECT_EQ(data.ChannelDadas[VfoARow].RX_Fre, vfoA.RX_Fre);

    // A hot key goes by its name or by the number that the export writes.
    load(HotKeys, {"{30330},{30336}", "{30304}#,7", "9,8", ",9"});
    EXPECT_EQ(data.Head.OneKeyData.OneKeys[17].Content_ID, 7);
    EXPECT_EQ(data.Head.OneKeyData.OneKeys[8].Content_ID, 8);
    EXPECT_EQ(data.Head.OneKeyData.OneKeys[2].Content_ID, 9);
    EXPECT_EQ(data.Head.OneKeyData.OneKeys[1].Content_ID, 0);

    load(QuickCalls, {"{30312}", "1", "2", "3", "4", "1e9"});
    EXPECT_EQ(data.Head.OneKeyData.Q_Call[3].Call_ID, 4);
}

/// A line counts as the text editor counts it, so a cell that holds a line break moves the lines after it;
/// a line without a No. cell has the row of its place, and a hot key the row of its name or number.
TEST_F(CsvFiles, ARowThatALaterLineFillsAgainNamesBothLines)
{
    data.ChannelDadas.clear(); // so that no alarm channel names a channel that the file replaces
    for (const QString& end : LineEnds) {
        SCOPED_TRACE(end.toUtf8().toHex().constData());
        ImportResult result =
            import({file(Channels, {"{10000},{20001},{20010}", "5,A,145.5", ",B", "2,\"C\nD\"", "5,E"}, end),
                    file(HotKeys, {"{30330},{30336}", "{30304}#,7", "18,8"}, end)});
        EXPECT_TRUE(result.complete);
        EXPECT_THAT(result.notes,
                    ElementsAre(RowsRepeated + '\n' +
                                    worded("{29110}, row 2: line 4 replaces line 3\n"
                                           "{29110}, row 5: line 6 replaces line 2"),
                                RowsRepeated + '\n' + worded("{29124}, row 18: line 3 replaces line 2")));
        EXPECT_THAT(names(data.ChannelDadas).first(2), ElementsAre("2:C\nD", "5:E"));
        EXPECT_EQ(data.ChannelDadas[4].RX_Fre, 145.5); // the later line has no cell there
        EXPECT_EQ(data.Head.OneKeyData.OneKeys[17].Content_ID, 8);

        // A line repeats no ID of the line that it replaces, whose ID is then free again: neither stops the
        // run.
        result =
            import({file(Contacts, {"{10500},Radio ID,{10503}", "1,5,A", "1,5,B", "1,6,C", "2,5,D"}, end)});
        EXPECT_TRUE(result.complete && result.ConflictLog.isEmpty());
        // The channels' contacts, which are not in the file, are named as well.
        EXPECT_THAT(result.notes, Contains(RowsRepeated + '\n' +
                                           worded("{29115}, row 1: line 3 replaces line 2\n"
                                                  "{29115}, row 1: line 4 replaces line 3")));
        EXPECT_THAT(names(data.Contacts), ElementsAre("1:C", "2:D"));
    }

    // A downloaded list counts its records.
    EXPECT_THAT(
        import({rawFile(Contacts, worded("{10500},Radio ID<br/>1,5<br/>1,6<br/>").toUtf8(), ".cgi")}).notes,
        Contains(RowsRepeated + '\n' + worded("{29115}, row 1: line 3 replaces line 2")));

    // The note names ten rows, and counts the rest.
    QStringList lines{"{11200},{11204}"};
    QStringList named{RowsRepeated};
    for (int line = 2; line <= 14; ++line) {
        lines << "1,Hi";
        if (line >= 3 && line <= 12)
            named << worded("{29116}, row 1: line %1 replaces line %2").arg(line).arg(line - 1);
    }
    EXPECT_THAT(import({file(Messages, lines)}).notes, ElementsAre(named.join(u'\n') + "\n… and 2 more."));
}

/// A list is full at its rows, not at its lines: a line that names its row is read wherever it stands, and a
/// line of empty cells, as a spreadsheet writes an emptied row, holds nothing that is lost. Only a line that
/// goes by its place can lie beyond the list, and is named by its line.
TEST_F(CsvFiles, AListIsFullAtItsRowsNotAtItsLines)
{
    const QString beyond = ": these lines stand beyond row %1, the last of the list, and were not read:";
    for (const QString& end : LineEnds) {
        SCOPED_TRACE(end.toUtf8().toHex().constData());
        // Row r stands on line r + 1 up to row 30, and on line r + 2 after the emptied row.
        QStringList numbered{"{11200},{11204}"};
        for (int row = 1; row <= 100; ++row)
            numbered << QString("%1,Message %1").arg(row) << QStringList(row == 30, ",");
        ImportResult result = import({file(Messages, numbered + QStringList{" , ", "50,Again", ",,"}, end)});
        EXPECT_TRUE(result.complete);
        EXPECT_THAT(result.notes,
                    ElementsAre(RowsRepeated + '\n' + worded("{29116}, row 50: line 104 replaces line 52")));
        EXPECT_EQ(data.PreSMSs.usedCount(), 100);
        EXPECT_EQ(data.PreSMSs[99].Context.text(), "Message 100");
        EXPECT_EQ(data.PreSMSs[49].Context.text(), "Again");

        // Without a No. column an emptied row keeps its place, so the rows after it stay where they were.
        QStringList placed{"{11301},{11302}"};
        for (int row = 1; row <= 113; ++row)
            placed << (row == 5 ? QString(",") : QString::number(80 + row / 10.0) + u',');
        const ListFile fm = file(FMChannels, placed + QStringList{",,", " , "}, end);
        QStringList named{fm.path + beyond.arg(100)};
        for (int line = 102; line <= 111; ++line)
            named << QString("line %1").arg(line);
        result = import({fm});
        EXPECT_TRUE(result.complete);
        EXPECT_THAT(result.notes, ElementsAre(named.join(u'\n') + "\n… and 3 more."));
        EXPECT_FALSE(data.FMDadas.used(4));
        EXPECT_DOUBLE_EQ(data.FMDadas[5].RxFre, 80.6);
        EXPECT_DOUBLE_EQ(data.FMDadas[99].RxFre, 90);

        // A hot key names its row by the key's name.
        QStringList keys = QString::fromLatin1(exported(HotKeys)).split("\r\n", Qt::SkipEmptyParts);
        keys << "," << keys[1];
        EXPECT_THAT(import({file(HotKeys, keys, end)}).notes,
                    ElementsAre(RowsRepeated + '\n' + worded("{29124}, row 1: line 21 replaces line 2")));
    }
}

/// Left to its place, such a line would take the row of another line, or lose its own to it, without a word.
TEST_F(CsvFiles, ANumberCellThatNamesNoRowIsRefusedWithItsLineAndColumn)
{
    const std::vector<UnreadableFile> cases{
        {Messages, {"{11200},{11204}", "1,a", "101,b", "2,c"}, "line 3, {11200}: 101 is above 100"},
        {Messages, QStringList{"{11200},{11204}"} + QStringList(100, ",a") << "101,b",
         "line 102, {11200}: 101 is above 100"},
        {Channels, {"{10000},{20001}", "x,A"}, "line 2, {10000}: x is not a number"},
        {Channels, {"{10000},{20001}", "-3,A"}, "line 2, {10000}: -3 is below 1"},
        {Channels, {"{10000},{20001}", "0.4,A"}, "line 2, {10000}: 0.4 is below 1"},
        {Channels, {"{10000},{20001}", "4002.6,A"}, "line 2, {10000}: 4002.6 is above 4002"},
        {Messages, {"{11200},{11204}", "\"1,5\",a"}, "line 2, {11200}: 1,5 is not a number"},
        {Messages, {"{11204},{11200}", "\"Two\nlines\",101"}, "line 3, {11200}: 101 is above 100"},
        {HotKeys, {"{30330},{30336}", "19,1"}, "line 2, {30330}: 19 is above 18"},
        {HotKeys, {"{30330},{30336}", "Key 1,1"}, "line 2, {30330}: Key 1 does not fit this column"},
    };
    expectEachUnreadable(cases);
}

TEST_F(CsvFiles, ALineWithTooManyFieldsIsReportedAndRead)
{
    const QString tooLong = "2,B" + QString(200, u',');
    load(Contacts, {"Radio ID,Name", "1,A" + QString(199, u','), tooLong, QString(201, u','), "4,D"});
    EXPECT_THAT(messenger.told, ElementsAre("Data Error," + tooLong, _));
    EXPECT_THAT(names(data.Contacts), ElementsAre("1:A", "2:B", "4:D"));
}

TEST_F(CsvFiles, AWrongOrDamagedFileLeavesItsList)
{
    data = sampleDataSet();
    expectRefused(file(Channels, {"Nr.,Kanal,ARC4", "1,Home,0"}), WrongFile);
    expectRefused(file(Zones, {"{10200},{20211}", "1,Local"}), WrongFile);
    expectRefused(file(Zones, {"{10200},{20202}", "1,Home"}), WrongFile);
    expectRefused(file(GroupLists, {"{11500},{11501}", "1,Wide"}), WrongFile);
    expectRefused(file(QuickCalls, {"{30310}", "1"}), WrongFile);
    expectRefused(file(ContactDatabase, {"ID,Callsign,Name,City,State,Country,Remarks", "1,,,,,,"}),
                  WrongFile);
    expectRefused(file(ContactDatabase, {"a,b,c,d,e,f,g", "h,i"}), Unreadable,
                  "line 2, Radio ID: h is not a number");
    expectRefused(rawFile(ContactDatabase, QByteArray(20000, 'x')), WrongFile);
    expectRefused(rawFile(Contacts, ""), WrongFile);
    expectRefused(rawFile(Contacts, "Radio ID<br/>1<br/>" + QByteArray(210, ','), ".cgi"), WrongFile);
    expectRefused({CsvListKind{CsvListKindCount}, folder.file("any.CSV")}, WrongFile);
    expectRefused({Contacts, folder.file("missing.CSV")}, Unreadable);
    expectRefused({Contacts, folder.file("language")}, Unreadable);
    expectRefused(file(ContactDatabase, {"Radio ID,Name", "1,A", "2," + QString(9999, u'x')}), Unreadable);
}

TEST_F(CsvFiles, UTF8IsReadAsSuchWithOrWithoutItsMark)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray utf8 = QString("No.,Radio ID,Name\r\n5,5,Zürich\r\n8,8,東京\r\n").toUtf8();
    for (const QByteArray& content : {mark + utf8, utf8}) {
        EXPECT_TRUE(import({rawFile(Contacts, content)}).complete);
        EXPECT_THAT(names(data.Contacts), ElementsAre("5:Zürich", "8:東京"));
    }
    EXPECT_TRUE(
        import({rawFile(ContactDatabase, mark + QString("7,K1B,Bérénice\n").toUtf8() + manyRecords())})
            .complete);
    EXPECT_EQ(data.RX_Contacts[0].Name.text(), "Bérénice");
    EXPECT_TRUE(import({rawFile(Contacts, mark + QString("Name,Radio ID<br/>Zoë,3<br/>").toUtf8(), ".cgi")})
                    .complete);
    EXPECT_THAT(names(data.Contacts), ElementsAre("1:Zoë"));

    // A character that the chunks in which the file is checked cut in two is still UTF-8.
    const QString longLine = "Radio ID,Name\r\n1," + QString((1 << 16) - 18, u'a') + "é\r\n";
    EXPECT_TRUE(import({rawFile(Contacts, longLine.toLatin1())}).complete);
    EXPECT_TRUE(data.Contacts[0].Name.text().startsWith(u'a'));
    EXPECT_TRUE(import({rawFile(Contacts, longLine.toUtf8())}).complete);
    EXPECT_TRUE(data.Contacts[0].Name.text().startsWith(u'a'));

    // Bytes that are no UTF-8, anywhere in the file, leave it in the ANSI code page.
    const QByteArray ansi =
        "Radio ID,Name\r\n1,Gen\xC3\xA8ve\r\n2," + QByteArray(70000, 'x') + "\r\n3,Z\xFCrich\r\n";
    EXPECT_TRUE(import({rawFile(Contacts, ansi)}).complete);
    EXPECT_EQ(data.Contacts[0].Name.text(), ansiCodePage().decode("Gen\xC3\xA8ve"));
    EXPECT_EQ(data.Contacts[2].Name.text(), ansiCodePage().decode("Z\xFCrich"));
}

TEST_F(CsvFiles, TheClosingMessageTellsWhatAFileHeldAndWasNotRead)
{
    data.Contacts.clear(); // so that no channel names a contact that the file replaces
    const ListFile contacts = file(Contacts, {"Nr.,Radio ID,{10503},Anruftyp,", "1,7,A,Gruppenruf,"});
    const ListFile fm = file(FMChannels, QStringList{"{11301}"} + QStringList(102, "88.5") << ",,");
    const ImportResult result = import({contacts, fm});
    EXPECT_TRUE(result.complete);
    EXPECT_THAT(result.notes,
                ElementsAre(contacts.path + ": these titles name no column and were not read: Nr., Anruftyp",
                            fm.path +
                                ": these lines stand beyond row 100, the last of the list, and were not "
                                "read:\nline 102\nline 103"));
    EXPECT_TRUE(data.FMDadas.used(99));

    EXPECT_THAT(import({file(Contacts, {"Radio ID,{10503}", "1,A"})}).notes, IsEmpty());
}

/// A decode code keeps as many digits as its field holds; a row that a later line reads again whole is not
/// named as cut.
TEST_F(CsvFiles, TheClosingMessageNamesTheCodesAndTextsThatWereCut)
{
    data.Contacts.clear(); // so that no channel names a contact that the file replaces
    const QString heading =
        "These cells hold more characters than their field keeps, which kept the first ones. A "
        "field keeps bytes of this system's code page, and a character of two bytes, such as a "
        "Chinese one, takes two of them:";
    // A decode code is a number that the field may also have rounded, and becomes the one that it kept.
    const QString replaced = worded("{29261}");
    QStringList dtmf{"{30710},{30711}"};
    QStringList dtmfCuts{replaced};
    for (int row = 1; row <= 12; ++row) {
        dtmf << QString("%1,1234").arg(row);
        if (row <= 10)
            dtmfCuts << worded("{29128}, row %1, {30711}: 1234 becomes 123").arg(row);
    }
    dtmfCuts << "… and 2 more.";
    const ImportResult result = import({file(FiveToneDecodes, {"{30820},{30821}", "1,1234567", "2, 12345678 ",
                                                               "4,99999999", "4,123", "7,1.2e8"}),
                                        file(DtmfDecodes, dtmf)});
    EXPECT_TRUE(result.complete);
    EXPECT_THAT(result.notes,
                ElementsAre(RowsRepeated + '\n' + worded("{29126}, row 4: line 5 replaces line 4"),
                            QStringList{replaced, worded("{29126}, row 2, {30821}: 12345678 becomes 1234567"),
                                        worded("{29126}, row 7, {30821}: 1.2e8 becomes 1200000")}
                                .join(u'\n'),
                            dtmfCuts.join(u'\n')));
    EXPECT_EQ(data.Tone5_Decodes[3].UncodeTones.text(), "123");

    // A name of 16 characters fills its field; one more is cut, and blanks behind it are no loss.
    const ImportResult names = import({file(Contacts, {"Radio ID,{10503}", "1,Seventeen letters",
                                                       "2,Sixteen letters!", "3,\"Fifteen letters    \""})});
    EXPECT_THAT(names.notes,
                ElementsAre(heading + '\n' +
                            worded("{29115}, row 1, {10503}: Seventeen letters becomes Seventeen letter")));
    EXPECT_EQ(data.Contacts[0].Name.text(), "Seventeen letter");

    EXPECT_THAT(import({file(FiveToneDecodes, {"{30821}", "1234567", "0012345"})}).notes, IsEmpty());
}

/// Only the notes that are shown are built; those of rows that later lines fill again with names that fit
/// give their places to the next ones.
TEST_F(CsvFiles, OfManyCutCellsTheFirstTenByRowAreNamedAndTheRestCounted)
{
    data.Contacts.clear(); // so that no channel names a contact that the file replaces
    const auto name = [](int row) { return QString("%1 seventeen letters").arg(row, 2, 10, QChar(u'0')); };
    const auto cuts = [&](int first, int more) {
        QStringList lines{worded("{29238}")};
        for (int row = first; row < first + 10; ++row)
            lines << worded("{29115}, row %1, {10503}: %2 becomes %3")
                         .arg(row)
                         .arg(name(row), name(row).first(16));
        return lines.join(u'\n') + QString("\n… and %1 more.").arg(more);
    };
    QStringList lines{"{10500},Radio ID,{10503}"};
    for (int row = 30; row >= 1; --row)
        lines << QString("%1,%1,%2").arg(row).arg(name(row));
    EXPECT_THAT(import({file(Contacts, lines)}).notes, ElementsAre(cuts(1, 20)));

    for (int row = 1; row <= 5; ++row)
        lines << QString("%1,%1,Fits %1").arg(row);
    EXPECT_THAT(import({file(Contacts, lines)}).notes, Contains(cuts(6, 15)));
    EXPECT_EQ(data.Contacts[0].Name.text(), "Fits 1");
}

TEST_F(CsvFiles, ARefusedHeaderSaysWhatIsWrongWithIt)
{
    // A list set may name a kind that this program does not have.
    expectRefused({CsvListKind(99), file(Contacts, {"Radio ID,Name", "1,A"}).path}, WrongFile,
                  "99 is not the number of a list kind.");
    expectRefused(file(Contacts, {"Radio ID;Name", "1;A"}), WrongFile,
                  "The fields are separated by semicolons. Save the file with commas as separators.");
    expectRefused(file(Zones, {"{10200},{20211}", "1,Local"}), WrongFile,
                  "The column \"{20202}\" is missing.");
    expectRefused(file(Channels, {"Nr.,Kanal", "1,Home"}), WrongFile,
                  "No title of the first line names a column of this list in the language in use.");
    expectRefused(rawFile(Contacts, "Radio ID,Name\r\n1,\"A\n2,B\n"), Unreadable,
                  "line 2, the line ends inside the cell that the double quote at character 3 opens");
    expectRefused(file(ContactDatabase, {"Radio ID,Name", "1,A", "2," + QString(9999, u'x')}), Unreadable,
                  "line 3, the line is longer than 10000 characters");
    expectRefused({Contacts, folder.file("missing.CSV")}, Unreadable, "The file cannot be opened.");
}

TEST_F(CsvFiles, ARunGoesOnAfterAFileThatFails)
{
    const ImportResult result =
        import({file(Contacts, {"Radio ID", "5", "1e10"}), file(Messages, {"{11204}", "Hi"})});
    EXPECT_FALSE(result.complete);
    EXPECT_THAT(names(data.Contacts), ElementsAre("1:Contact 1"));
    EXPECT_EQ(data.PreSMSs[0].Context.text(), "Hi");
}

TEST_F(CsvFiles, DownloadedListsEndTheirRecordsWithABreakTag)
{
    import({rawFile(Contacts, "Name,Radio ID<br/>A,1<br/>B,2<br/>C<br/>x,3<br/>D,4", ".cgi")});
    EXPECT_THAT(names(data.Contacts), ElementsAre("1:A", "2:B", "3:C"));
    import({rawFile(ContactDatabase, "1,K1A,Ann,,,,x<br/>\n2,K1B,Bob,,,,<br/>", ".cgi")});
    EXPECT_THAT(names(data.RX_Contacts), ElementsAre("1:Ann", "2:Bob"));
    expectRefused(rawFile(Contacts, "Name,Radio ID<br/>A,1<br/>", ".CGI"), WrongFile);
}

TEST_F(CsvFiles, AContactDatabaseNeedsNoHeader)
{
    load(ContactDatabase, {"1,K1A,Ann,Town,MA,USA,Note", "2,K1B,Bob"});
    EXPECT_THAT(names(data.RX_Contacts), ElementsAre("1:Ann", "2:Bob"));
    EXPECT_EQ(data.RX_Contacts[0].Remarks.text(), "Note");

    const QByteArray items = "1,K1A,5\" Ann,,,,Note,extra\n,,,,,,\n\"3\",K1C,\"Cy, Jr\",,,,\"x\"\n";
    EXPECT_TRUE(import({rawFile(ContactDatabase, items + manyRecords() + "4,K1D,Last,,,,")}).complete);
    const QStringList read = names(data.RX_Contacts);
    EXPECT_THAT(read.first(3), ElementsAre("1:5\" Ann", "3:Cy, Jr", "4:"));
    EXPECT_EQ(read.last(), "1304:Last");
    EXPECT_EQ(data.RX_Contacts[0].Remarks.text(), "Note");

    EXPECT_TRUE(import({rawFile(ContactDatabase, "Name,Radio ID\nAnn,7\n" + manyRecords())}).complete);
    EXPECT_THAT(names(data.RX_Contacts), ElementsAre("1:Ann"));

    // The first line may hold the titles of another program, whose first title is no ID.
    load(ContactDatabase, {"RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY", "7,K1A,Ann,,,,"});
    EXPECT_THAT(names(data.RX_Contacts), ElementsAre("2:Ann"));
}

TEST_F(CsvFiles, TheItemModeStopsAtTheLastRow)
{
    const ListFile file =
        rawFile(ContactDatabase, QByteArray(",\n").repeated(499999) + "1,,Last\n2,,Beyond\n");
    const ImportResult result = import({file});
    EXPECT_TRUE(result.complete);
    EXPECT_THAT(names(data.RX_Contacts), ElementsAre("500000:Last"));
    EXPECT_THAT(result.notes,
                ElementsAre(file.path +
                            ": these lines stand beyond row 500000, the last of the list, and were "
                            "not read:\nline 500001"));
}

TEST_F(CsvFiles, AListSetNamesItsFilesFromItsOwnFolder)
{
    ASSERT_TRUE(QDir(folder.file("")).mkdir("lists"));
    folder.write("lists/first.CSV", "Radio ID,Name\n1,First\n2,Only there");
    folder.write("second.CSV", "Radio ID,Name\n1,Second");
    const QByteArray radioIDs = file(RadioIDs, {"{10101}", "7"}).path.toUtf8();
    const QByteArray messages = file(Messages, {"{11204}", "Hi"}).path.toUtf8();
    const ImportResult result =
        importSet("4\n5,\"lists\\first.CSV\"\n1," + radioIDs + "\n5,second.CSV\r\n6," + messages);
    EXPECT_TRUE(result.complete);
    // The later file of a list replaces the earlier one whole, and says so.
    EXPECT_THAT(names(data.Contacts), ElementsAre("1:Second"));
    EXPECT_THAT(result.notes,
                Contains(worded("{29115}: the run reads this list twice, and ") + folder.file("second.CSV") +
                         " replaces " + folder.file("lists/first.CSV") + "."));
    EXPECT_EQ(data.Person[0].Code, 1);
    EXPECT_EQ(data.PreSMSs.usedCount(), 1);
    EXPECT_THAT(progress.plan, ElementsAre(10000, 10000, 100));
}

TEST_F(CsvFiles, AListSetSavedInUTF8ReadsAsSuch)
{
    folder.write("Zürich.CSV", "Radio ID,Name\n1,Zürich");
    const QByteArray set = QString("1\r\n5,\"Zürich.CSV\"\r\n").toUtf8();
    for (const QByteArray& content : {"\xEF\xBB\xBF" + set, set}) {
        data.Contacts.clear();
        EXPECT_TRUE(importSet(content).complete) << qPrintable(messenger.told.join("; "));
        EXPECT_THAT(names(data.Contacts), ElementsAre("1:Zürich"));
    }
}

/// A spreadsheet writes every line as wide as the widest, and may quote every item.
TEST_F(CsvFiles, AListSetSkipsTheEmptyItemsThatEndItsLines)
{
    folder.write("a.CSV", "Radio ID,Name\n7,A");
    folder.write("m.CSV", worded("{11204}\nHi").toUtf8());
    for (const char* set :
         {"\"2\",\r\n\"5\",\"a.CSV\"\r\n\"6\",\"m.CSV\"\r\n", "2,,\n5,a.CSV,\n,,\n\n6,m.CSV,,"}) {
        workspace.InitAllData();
        EXPECT_TRUE(importSet(set).complete) << qPrintable(messenger.told.join("; "));
        EXPECT_THAT(names(data.Contacts), ElementsAre("1:A"));
        EXPECT_EQ(data.PreSMSs[0].Context.text(), "Hi");
    }
}

/// Such entries are well formed, and are named rather than refused.
TEST_F(CsvFiles, AListSetNamesTheEntriesThatItsCountLeavesOut)
{
    // Nothing refers to messages, so no other note comes with them.
    folder.write("m.CSV", worded("{11204}\nHi").toUtf8());
    const QString path = QDir::toNativeSeparators(folder.file("set.LST"));
    const QString beyond = path +
                           ": these entries stand beyond the %1 that the list set counts, and were not "
                           "imported:\n";
    for (const QString& end : LineEnds) {
        SCOPED_TRACE(end.toUtf8().toHex().constData());
        const auto set = [&](const QStringList& lines) {
            return importSet((lines.join(end) + end).toUtf8());
        };
        workspace.InitAllData();
        ImportResult result = set({"1", "6,m.CSV", "5,\"a, 2.CSV\"", "99,x.CSV,", ",,"});
        EXPECT_TRUE(result.complete);
        EXPECT_THAT(result.notes,
                    ElementsAre(beyond.arg(1) + worded("line 3: {29115}, a, 2.CSV\nline 4: 99, x.CSV")));
        EXPECT_EQ(data.PreSMSs[0].Context.text(), "Hi");

        // What is no entry ends them.
        EXPECT_THAT(
            set({"1", "6,m.CSV", "5,a.CSV", "five,a.CSV", "7,n.CSV"}).notes,
            ElementsAre(beyond.arg(1) + worded("line 3: {29115}, a.CSV\nline 4, item 1: five is not a "
                                               "number")));

        // A set that counts no list imports nothing, and says so.
        workspace.InitAllData();
        result = set({"0", "6,m.CSV"});
        EXPECT_FALSE(result.complete);
        EXPECT_THAT(result.notes,
                    ElementsAre(path + ": the list set counts no list, so nothing was imported.",
                                beyond.arg(0) + worded("line 2: {29116}, m.CSV")));
        EXPECT_EQ(data.PreSMSs.usedCount(), 0);
        EXPECT_THAT(set({"-2"}).notes,
                    ElementsAre(path + ": the list set counts no list, so nothing was imported."));
        // The count is named as the file gives it.
        EXPECT_THAT(set({"-1", "6,m.CSV"}).notes,
                    ElementsAre(path + ": the list set counts no list, so nothing was imported.",
                                beyond.arg(-1) + worded("line 2: {29116}, m.CSV")));
        EXPECT_THAT(messenger.told, IsEmpty());
    }
}

TEST_F(CsvFiles, ADamagedListSetImportsNothingAndSaysWhy)
{
    folder.write("a.CSV", "Radio ID\n7");
    const QString semicolons =
        "The fields are separated by semicolons. Save the file with commas as separators.";
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"2000000000\r\n5,a.CSV\r\n", "The file ends after 1 of the 2000000000 entries that it counts."},
        {"", "The file holds no count of entries."},
        {"x", "line 1, item 1: x is not a number"},
        {"1\r\n\r\nfive,a.CSV", "line 3, item 1: five is not a number"},
        {"2\r\n5,a.CSV, x ,a.CSV", "line 2, item 3: x is not a number"},
        {"1\r\n1e10,a.CSV", "line 2, item 1: 1e10 does not fit this column"},
        {"1\r\n,5,a.CSV", "line 2, item 1: the item is empty"},
        {"1\n,5,a.CSV", "line 2, item 1: the item is empty"},
        {"1\r,5,a.CSV", "line 2, item 1: the item is empty"},
        {"2\r\n5,a.CSV,\"\",a.CSV", "line 2, item 3: the item is empty"},
        {"1;\r\n5;a.CSV\r\n", semicolons},
        {"1\r\n5;a.CSV\r\n", semicolons},
        {"\"1\";\r\n\"5\";\"a.CSV\"\r\n", semicolons},
    };
    for (const auto& [content, cause] : cases) {
        SCOPED_TRACE(QString::fromLatin1(content).replace("\r", "\\r").replace("\n", "\\n").toStdString());
        EXPECT_FALSE(importSet(content).complete);
        EXPECT_EQ(data.Contacts[0].Code, 1);
        EXPECT_THAT(std::exchange(messenger.told, {}), ElementsAre("ImportFromFileListError\n" + cause));
    }
    EXPECT_FALSE(ImportFromFileList(workspace, folder.file(""), messenger, progress).complete);
    EXPECT_THAT(std::exchange(messenger.told, {}),
                ElementsAre("ImportFromFileListError\nThe file cannot be opened."));
    EXPECT_FALSE(importSet("0\r\n5,a.CSV").complete);
    EXPECT_THAT(messenger.told, IsEmpty());
}

TEST_F(CsvFiles, AListSetExportWritesWhatItCanAndReportsTheRest)
{
    const QString zones = folder.file(worded("{29112}.CSV").remove(u' '));
    ASSERT_TRUE(QDir().mkdir(zones));
    EXPECT_FALSE(ExportToFileList(workspace, folder.file("set.LST"), messenger));
    EXPECT_THAT(std::exchange(messenger.told, {}),
                ElementsAre(failedWrite("ExportToFileError---2--" + zones, zones)));
    EXPECT_EQ(QDir(folder.file("")).entryList({"*.CSV"}, QDir::Files).size(), CsvListKindCount - 1);
    EXPECT_TRUE(folder.read("set.LST").startsWith(
        worded(QString::number(CsvListKindCount) + "\r\n0,\"{29110}.CSV\"\r\n1,\"{29111}")
            .remove(u' ')
            .toUtf8()));

    const QString missing = folder.file("missing/set.LST");
    EXPECT_FALSE(ExportToFileList(workspace, missing, messenger));
    EXPECT_THAT(messenger.told, ElementsAre(failedWrite("ExportToFileListError", missing)));
}

QByteArray mutated(QByteArray content, std::mt19937& random)
{
    const QByteArrayList pieces{"\"",    ",",   "|",     "\n",      "\r",   "-", "9",
                                "99999", "e99", "<br/>", {1, '\0'}, "\xFF", ""};
    // The first lines hold the titles and the interesting records.
    content.truncate(3000);
    for (int change = random() % 4; change >= 0; --change)
        content.replace(random() % content.size(), random() % 3, pieces[random() % pieces.size()]);
    return content;
}

TEST_F(CsvFiles, MutatedFilesAreImportedOrRefused)
{
    setSameName(true);
    const DataSet sample = sampleDataSet();
    std::mt19937 random(11);
    for (const CsvListKind kind : AllCsvListKinds) {
        data = sample;
        const QByteArray original = exported(kind);
        for (int round = 0; round < 12; ++round) {
            data = sample;
            messenger.told.clear();
            messenger.asked.clear();
            const ListFile damaged = rawFile(kind, mutated(original, random), round == 0 ? ".cgi" : ".CSV");
            if (import({damaged}).complete) {
                EXPECT_FALSE(kind != ContactDatabase && exported(kind).isEmpty());
            } else {
                EXPECT_TRUE(data == sample);
                EXPECT_FALSE(messenger.told.isEmpty() && messenger.asked.isEmpty());
            }
        }
    }
}

} // namespace
} // namespace radio::test

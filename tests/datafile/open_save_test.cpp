/*
 * Saves data sets and opens them again, checking the values that come back, the bytes in the file
 * and the messages that the user is told. The tests edit `data`, the live data set of the
 * fixture's workspace, call save() or saved(), then read out.rdt or open it and compare.
 * takeTold() hands over the messages gathered so far, so where it is called decides which steps a
 * check covers. The workspace also keeps a copy of the data as last saved or opened, and
 * CheckDataChanged compares the live data with it. Files that a save would not write are built by
 * hand as a stream and framed before they are opened.
 */
#include "datafile/changes.h"
#include "datafile/file_fixture.h"
#include "datafile/hand_built.h"
#include "support/data_builders.h"
#include "support/full_disk.h"

#include <QSaveFile>

namespace radio::test {
namespace {

using OpenSave = DataFileTest;
using Edit = void (*)(DataSet&);

TEST_F(OpenSave, AFullDataSetComesBackUnderItsFileName)
{
    // The data set is copied before anything is saved, so the comparison after the load does not
    // depend on the workspace.
    const DataSet full = fullDataSet();
    data = full;
    // The old file is two million filler bytes. If a save wrote over it without dropping the rest,
    // the filler would still stand at the end and the check for the version mark as the last bytes
    // would fail.
    const QString path = folder.write("out.rdt", QByteArray(2000000, 'x'));
    ASSERT_TRUE(save());
    EXPECT_EQ(workspace.CurFileName(), path);
    EXPECT_FALSE(CheckDataChanged(workspace));
    EXPECT_TRUE(folder.read("out.rdt").endsWith("V" + QByteArray::number(CurrentFileVersion)));

    // Replaces the live data, so that the comparison with `full` cannot succeed on values left in
    // memory.
    NewFile(workspace, messenger, 5);
    ASSERT_TRUE(Load_File_Ver(workspace, path, messenger));
    EXPECT_TRUE(datafile::isSameData(data, full));
    EXPECT_EQ(data.BandIndex(), 0);
    EXPECT_EQ(workspace.CurFileName(), path);
    EXPECT_FALSE(workspace.IsNewFile());
    EXPECT_FALSE(CheckDataChanged(workspace));
    // Both messages are collected here in one go, which also shows that NewFile told the user
    // nothing in between.
    EXPECT_EQ(takeTold(), (QStringList{"Save File OK", "Load File OK"}));
}

TEST_F(OpenSave, TheWholeDatabaseComesBackThoughItOutgrowsItsLengthField)
{
    // 500,000 contacts make the file larger than 1 << 24 = 16,777,216 bytes, one more than three
    // bytes can count. The size check below keeps the test honest: with a smaller database it
    // would pass without reaching the case it is for.
    fillContactDatabase(data, 500000);
    // Marks row 499999, the last one filled, so that a database cut off near its end does not
    // compare equal.
    data.RX_Contacts.edit(499999).MyFriend = 1;
    const auto database = data.RX_Contacts;
    const QByteArray file = saved();
    ASSERT_GT(file.size(), 1 << 24);
    NewFile(workspace, messenger);
    ASSERT_TRUE(open(file));
    EXPECT_TRUE(data.RX_Contacts == database);
}

TEST_F(OpenSave, RepairsAfterALoadCountAsChanges)
{
    // Channel 0 stands in the zone twice. The open keeps its first place and drops the second, so
    // {0, 1, 0} becomes {0, 1}.
    putZone(data, 0, "Twice", {0, 1, 0});
    // Both ring settings come back as 0 or 1: the 2 opens as 0 and the 3 as 1.
    data.Head.OptionData.MsgRing = 2;
    data.Head.OptionData.CallRing = 3;
    ASSERT_TRUE(open(saved()));
    EXPECT_EQ(members(data.Zones[0].CH_Index, data.Zones[0].CHs), (std::vector{0, 1}));
    EXPECT_EQ(data.Head.OptionData.MsgRing, 0);
    EXPECT_EQ(data.Head.OptionData.CallRing, 1);
    // The repaired data differs from what the file holds, so the workspace must report a change at
    // once, or the user could close it without being asked to save the repairs.
    EXPECT_TRUE(CheckDataChanged(workspace));
    // The repairs are made without a message; the change state is the sign of them that this test
    // sees.
    EXPECT_EQ(takeTold(), QStringList());
}

// What the file holds only with a count or kind before it is not left over from the data of before.
TEST_F(OpenSave, AFileOpensTheSameWhateverCameBefore)
{
    // The file is made from the untouched data, before the edits below, so it holds none of the
    // values that they leave behind.
    const QByteArray file = saved();
    const HeadData fresh = data.Head;
    // `head` refers into the live data while `fresh` is a copy. After the open, `head` therefore
    // shows what the load left there, and `fresh` what it should be.
    HeadData& head = data.Head;
    for (Tone5InfoData* code : {&head.Tone5Data.InfoStart, &head.Tone5Data.InfoEnd}) {
        code->Tones = u"123";
        code->ToneSet = 5;
        code->ToneLong = 40;
    }
    for (DTMFEncInfoData* code : {&head.DTMFData.EncStart, &head.DTMFData.Kill})
        code->Code = u"1234";
    head.OneKeyData.Q_Call[2].Call_ID = 7;
    // Takes the edited values into the workspace's own copy as well, so that neither the live data
    // nor that copy is still fresh when the file is opened.
    workspace.GetCurAllData();

    ASSERT_TRUE(open(file));
    EXPECT_EQ(head.Tone5Data.InfoStart, fresh.Tone5Data.InfoStart);
    EXPECT_EQ(head.Tone5Data.InfoEnd, fresh.Tone5Data.InfoEnd);
    EXPECT_EQ(head.DTMFData.EncStart, fresh.DTMFData.EncStart);
    EXPECT_EQ(head.DTMFData.Kill, fresh.DTMFData.Kill);
    EXPECT_EQ(head.OneKeyData.Q_Call, fresh.OneKeyData.Q_Call);
}

TEST_F(OpenSave, ContactsGoToTheRowsThatTheyNameInTheOrderOfASave)
{
    // Numbers 7 and 3 in rows 3 and 7; a save stores them in that order. A block in another order, or with
    // more than its contacts before the filler, is damaged (the table of damaged streams has these).
    const QByteArray three = hex("080000 030000 000000000000"), seven = hex("090000 070000 000000000000");
    ASSERT_TRUE(open(framed(
        handBuiltStream(CurrentFileVersion, {.contacts = hex("190000") + three + seven + hex("00")}))));
    EXPECT_EQ(data.Contacts.usedCount(), 2);
    EXPECT_EQ(data.Contacts[6].Code, 9);
    EXPECT_EQ(data.Contacts[2].Code, 8);
}

TEST_F(OpenSave, WhatTheFileCannotHoldIsNamedInAWarning)
{
    // The name has 16 characters. Code page 1252 has the "ü", yet the contact lists store it as
    // "?", whereas the channel name "Jürgen" below is stored as it is and not named.
    putContact(data, 1, "Jürgen Müller 16", 5);
    data.RX_Contacts.edit(9) = data.Contacts[1];
    // AllCallId + 1 is 16777216, the first ID above what the file takes. The message gives the
    // number of such contacts, here 1, and not their rows.
    putContact(data, 2, "Too large", AllCallId + 1);
    // 65535 is the largest radius that fits and is not named. Indexes 1, 2 and 31 do not fit and
    // appear in the message as rows 2, 3 and 32, since rows are counted from 1 for the user.
    data.ZoneBars.edit(0).Radius = 65535;
    data.ZoneBars.edit(1).Radius = 65536;
    data.ZoneBars.edit(2).Radius = -1; // FFFFFFFFh taken as unsigned
    data.ZoneBars.edit(31).Radius = 100000;
    OptToneTipData& tones = data.OptToneTipData;
    // The same limit of 65535 holds for the tone lengths: S[0] sits on it and stays unnamed, while
    // E[1] and O[4] are named as tones 2 and 5.
    tones.S[0].Time = 65535;
    tones.E[1].Time = 65536;
    tones.O[4].Time = 655350;
    // Offsets are stored in units of 10 Hz up to 16777215, which is 167.77215 MHz. 167.772154 is
    // 16777215.4 units and rounds down into the field, so it is named for its decimals; 167.772155
    // is 16777215.5 units, rounds up past the limit and is named as limited, as is 260.
    data.AutoRepFreqs[2] = 167.772154;
    data.AutoRepFreqs[4] = 167.772155;
    data.AutoRepFreqs[249] = 260;
    data.ChannelDadas.edit(0).Name = u"Jürgen";
    data.ChannelDadas.edit(1).Name = u"中继";
    // A group list that an import emptied, one whose first member went and one that keeps a member.
    putGroupList(data, 3, "Emptied", {}).G_Count = 0;
    // -1 marks a hole, and the members of a list count up to the first one. This list therefore
    // has none for the file and is named as row 6 beside the emptied row 4, although a member
    // follows the hole.
    putGroupList(data, 5, "Hole first", {-1, 1});
    // One member stands before the hole, so this list is stored and not named. It opens with a
    // G_Count of 1, as the 2 behind the hole does not come back.
    putGroupList(data, 6, "Kept", {1, -1, 2});
    ASSERT_TRUE(save());
    const QString row = GetLangText(T(109010, "%1, row %2"));
    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    const QString name = ", " + GetLangText(T(10503, "Name"));
    // All notices of one save come in a single message, with a blank line between paragraphs. The
    // order here is the order in which the user reads them, so a new notice needs its place in
    // this list.
    const QStringList paragraphs{
        "Save File OK",
        GetLangText(T(102002, "Contacts with an ID above %2: %1. The file does…")).arg(1).arg(AllCallId),
        GetLangText(T(102003, "The radius of these GPS roaming entries was…")).arg("2, 3, 32", "65535"),
        GetLangText(T(111000, "The length of these prompt tones was saved as…"))
            .arg("Idle-Channel Tones, Tone 2; Call-Reset Tones, Tone 5", "65535"),
        GetLangText(T(111001, "These auto-repeater offsets were saved as %2 MHz…"))
            .arg("5, 250", "167.77215"),
        GetLangText(T(111600, "These receive group lists hold no member, so the file…")).arg("4, 6"),
        // The contacts are named once, below.
        GetLangText(T(109002, "These texts hold characters that this system's code page…")).arg(1252) + '\n' +
            becomes.arg(row.arg(GetLangText(T(12000, "Channels"))).arg(2) + ", " +
                            GetLangText(T(10008, "Channel Name")),
                        u"\"中继\"", "\"??\""),
        // Just above the largest offset, this one still rounds into the field.
        GetLangText(T(111108, "These numbers have more decimals than a data file keeps…")) + '\n' +
            GetLangText(T(111104, "%1: %2 becomes %3"))
                .arg(GetLangText(T(109010, "%1, row %2"))
                             .arg(GetLangText(T(12018, "Auto-Repeater Offsets")))
                             .arg(3) +
                         ", " + GetLangText(T(11801, "Offset")),
                     "167.772154", "167.77215"),
        QStringList{GetLangText(T(
                        111144, "These contact texts hold characters that the contact list of a data file…")),
                    becomes.arg(row.arg(GetLangText(T(12005, "Contacts / Talk Groups"))).arg(2) + name,
                                u"\"Jürgen Müller 16\"", "\"J?rgen M?ller 16\""),
                    becomes.arg(row.arg(GetLangText(T(12017, "Contact Database"))).arg(10) + name,
                                u"\"Jürgen Müller 16\"", "\"J?rgen M?ller 16\"")}
            .join('\n')};
    EXPECT_EQ(takeTold(), QStringList{paragraphs.join("\n\n")});
    EXPECT_TRUE(data.GCall_List.used(3)); // the data set keeps them until the user mends them
    // The save succeeds, but the message is raised to a warning because the file differs from the
    // data set.
    EXPECT_EQ(messenger.lastSeverity, Messenger::Severity::Warning);
    // Limiting a value for the file must not touch the live data: these three still hold what was
    // entered, so the user can correct them and save again.
    EXPECT_EQ(data.ZoneBars[31].Radius, 100000);
    EXPECT_EQ(data.OptToneTipData.O[4].Time, 655350);
    EXPECT_EQ(data.AutoRepFreqs[249], 260);

    // What the save limited opens as the limit.
    ASSERT_TRUE(open(folder.read("out.rdt")));
    EXPECT_EQ(data.RX_Contacts[9].Name.text(), "J?rgen M?ller 16");
    EXPECT_EQ(data.ZoneBars[31].Radius, 65535);
    EXPECT_EQ(data.OptToneTipData.S[0].Time, 65535);
    EXPECT_EQ(data.OptToneTipData.E[1].Time, 65535);
    EXPECT_EQ(data.OptToneTipData.O[4].Time, 65535);
    // The range covers indexes 2 to 4: the offset that was rounded, the untouched one between
    // them, and the one that was limited. Both edited ones open as the same 167.77215.
    EXPECT_THAT(std::vector(data.AutoRepFreqs.begin() + 2, data.AutoRepFreqs.begin() + 5),
                testing::ElementsAre(167.77215, 0, 167.77215));
    EXPECT_EQ(data.AutoRepFreqs[249], 167.77215);
    // Of the three lists put in, the two without a member were not stored, which leaves the one at
    // index 6.
    EXPECT_EQ(data.GCall_List.usedCount(), 1);
    EXPECT_EQ(data.GCall_List[6].G_Count, 1);
}

TEST_F(OpenSave, ASaveNamesTenContactTextsThatItStoresWithQuestionMarksAndCountsTheRest)
{
    // Twelve names and one city make 13 texts to name. Ten are listed: name and city of row 1,
    // then the names of rows 2 to 9. The names of rows 10, 11 and 12 are left, hence the "3 more"
    // in the last line.
    for (int row = 0; row < 12; ++row)
        putContact(data, row, "Zoë", 100 + row);
    data.Contacts.edit(0).City = u"Köln";
    ASSERT_TRUE(save());
    const QStringList told = takeTold();
    // This stops the test before told[0] is read from an empty list.
    ASSERT_EQ(told.size(), 1);
    const QStringList lines = told[0].split('\n');
    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    const auto place = [](int row, TextId field) {
        return GetLangText(T(109010, "%1, row %2"))
                   .arg(GetLangText(T(12005, "Contacts / Talk Groups")))
                   .arg(row) +
               ", " + GetLangText(field);
    };
    // "Save File OK", a blank line, the heading, ten texts in the order of the rows and fields, and the rest
    // counted.
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[3], becomes.arg(place(1, T(10503, "Name")), u"\"Zoë\"", "\"Zo?\""));
    EXPECT_EQ(lines[4], becomes.arg(place(1, T(10504, "City")), u"\"Köln\"", "\"K?ln\""));
    EXPECT_EQ(lines[12], becomes.arg(place(9, T(10503, "Name")), u"\"Zoë\"", "\"Zo?\""));
    EXPECT_EQ(lines[13], GetLangText(T(111105, "… and %1 more.")).arg(3));
}

/// A text is stored in the bytes of its field in the code page in use, never cut inside a character; the save
/// names each that it stores otherwise, with what it kept and why, ten of a kind and then a count.
TEST_F(OpenSave, ASaveNamesEachTextThatItStoresOtherwiseWithWhatItKeptAndWhy)
{
    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    const auto row = [](TextId list, int number) {
        return GetLangText(T(109010, "%1, row %2")).arg(GetLangText(list)).arg(number);
    };
    const QString channelName = ", " + GetLangText(T(10008, "Channel Name"));
    // 18 bytes in code page 936, for a field of 16.
    const QString nine = QStringView(u"中文频道名称九个字").toString();
    const QString emoji = QString::fromUcs4(U"\U0001F600"); // two code units, each saved as "?"
    const QString message = QString(150, u'信'); // 300 bytes, for a field of 200
    const QString powerOn =
        GetLangText(T(12021, "Optional Settings")) + ", " + GetLangText(T(30101, "Power-On Text")) + " 1";
    // The edits are held as std::function and not as the plain function pointer Edit, because they
    // capture the texts above. In the second case "A" and seven characters take 15 bytes, and the
    // first "?" of the emoji would be the sixteenth; half an emoji is never stored, so 15 bytes
    // remain and the text is named as too long, not as unreadable.
    const struct {
        int codePage;
        std::function<void(DataSet&)> edit;
        TextId heading;
        // Empty where the save is to report its success and nothing else.
        QString line;
    } cases[] = {
        {936, [&](DataSet& d) { putChannel(d, 0, nine); },
         T(109001, "These texts take more bytes than their…"),
         becomes.arg(row(T(12000, "Channels"), 1) + channelName, '"' + nine + '"',
                     '"' + nine.first(8) + '"')},
        // The field ends inside the emoji, which is left out whole.
        {936, [&](DataSet& d) { putChannel(d, 3, QStringView(u"A中文频道名称九").toString() + emoji); },
         T(109001, "These texts…"),
         becomes.arg(row(T(12000, "Channels"), 4) + channelName,
                     QStringView(u"\"A中文频道名称九").toString() + emoji + '"',
                     QStringView(u"\"A中文频道名称九\"").toString())},
        {936,
         [&](DataSet& d) {
             d.PreSMSs.edit(1).Valid = 1;
             d.PreSMSs.edit(1).Context = message;
         },
         T(109001, "These texts…"),
         becomes.arg(row(T(12016, "Prefab Messages"), 2) + ", " + GetLangText(T(11204, "Text")),
                     '"' + message + '"', '"' + message.first(100) + '"')},
        // Every character fits code page 936, and every text its field in 1252.
        {936, [&](DataSet& d) { putChannel(d, 0, nine.first(8)); }, T(109001, "These texts…"), {}},
        {1252, [&](DataSet& d) { putChannel(d, 0, nine); }, T(109002, "These texts hold characters that…"),
         becomes.arg(row(T(12000, "Channels"), 1) + channelName, '"' + nine + '"',
                     '"' + QString(9, u'?') + '"')},
        {1252, [&](DataSet& d) { putChannel(d, 0, "Smile " + emoji); }, T(109002, "These texts…"),
         becomes.arg(row(T(12000, "Channels"), 1) + channelName, "\"Smile " + emoji + '"', "\"Smile ??\"")},
        {1252, [&](DataSet& d) { d.Head.OptionData.Start_Char = QStringView(u"Grüße 中").toString(); },
         T(109002, "These texts…"),
         becomes.arg(powerOn, QStringView(u"\"Grüße 中\"").toString(),
                     QStringView(u"\"Grüße ?\"").toString())},
    };
    const DataSet fresh = data;
    for (const auto& [codePage, edit, heading, line] : cases) {
        SCOPED_TRACE(qPrintable(line));
        // Set again for each case, because the same text is stored differently under each page and
        // the case before may have used the other one.
        setAnsiCodePage(codePage);
        // Drops the edit of the case before, which the save leaves in the live data and would
        // otherwise name again.
        data = fresh;
        edit(data);
        ASSERT_TRUE(save());
        const QString told = line.isEmpty()
                                 ? "Save File OK"
                                 : "Save File OK\n\n" + GetLangText(heading).arg(codePage) + '\n' + line;
        EXPECT_EQ(takeTold(), QStringList{told});
    }

    setAnsiCodePage(CodePage::Western);
    data = fresh;
    for (int channel = 0; channel < 12; ++channel)
        putChannel(data, channel, QStringView(u"中继 %1").toString().arg(channel + 1));
    ASSERT_TRUE(save());
    // value(0) gives an empty string if nothing was told; the size check then fails in place of a
    // read past the end of the list.
    const QStringList lines = takeTold().value(0).split('\n');
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[12], becomes.arg(row(T(12000, "Channels"), 10) + channelName,
                                     QStringView(u"\"中继 10\"").toString(), "\"?? 10\""));
    EXPECT_EQ(lines[13], GetLangText(T(111105, "… and %1 more.")).arg(2));
}

TEST_F(OpenSave, TextsThatAnotherCodePageOrACutWroteOpenAsNearAsTheyCanAndAreNamedOnce)
{
    setAnsiCodePage(CodePage::SimplifiedChinese);
    // Taken after the page was set, so that it decodes as the load does.
    const CodePage& chinese = ansiCodePage();
    const QString cut = GetLangText(T(111101, "These texts ended inside a two-byte character…"));
    const QString foreign = GetLangText(T(111102, "These texts hold bytes that stand for no…")).arg(936);
    const QString zone = GetLangText(T(10203, "Zone Name"));
    const QString place =
        GetLangText(T(109010, "%1, row %2")).arg(GetLangText(T(12002, "Zones"))).arg(5) + ", " + zone + ": ";
    // The first name fills its 16 bytes and ends in the first byte of a pair, so that byte is
    // dropped and the text is named as cut. In the third, the odd byte stands before the closing
    // zero, within the field; it opens as "?" and is named as foreign instead.
    const struct {
        QByteArray stored; // the zone's name in the file
        QString kept;
        QString notice;
        QByteArray saved;
    } cases[] = {
        // Cut by bytes after its fifteenth letter, in the first byte of a character.
        {"ABCDEFGHIJKLMNO\x81", QString("ABCDEFGHIJKLMNO"), cut, QByteArray("ABCDEFGHIJKLMNO\0", 16)},
        // Written under code page 1252: "é" and the blank behind it are no character here, "ür" is one.
        {QByteArray("Caf\xE9 Z\xFCrich\0", 12), "Caf? Z" + chinese.decode("\xFC\x72") + "ich", foreign,
         QByteArray("Caf? Z\xFC\x72ich\0", 12)},
        {QByteArray("Zone \xE9\0", 7), QString("Zone ?"), foreign, QByteArray("Zone ?\0", 7)},
    };
    for (const auto& [stored, kept, notice, saved] : cases) {
        // The bytes before the name place the zone at index 4, which the message calls row 5. They
        // stay the same in all cases, so the check on the saved file can look for them followed
        // directly by the name.
        const QByteArray zones = hex("01 04 02 0500 0600 0500 0600");
        ASSERT_TRUE(open(framed(handBuiltStream(CurrentFileVersion, {.zones = zones + stored}))));
        EXPECT_EQ(data.Zones[4].ZoneName.text(), kept);
        EXPECT_EQ(takeTold(), QStringList{notice + '\n' + place + kept});
        EXPECT_EQ(messenger.lastSeverity, Messenger::Severity::Warning);
        // By now the name holds characters that the code page can store, so the next save has
        // nothing to name. That is how a damaged text is reported when opened and not again at
        // every save.
        EXPECT_TRUE(save());
        EXPECT_EQ(takeTold(), QStringList{"Save File OK"});
        // The name is saved with zeros where the lost byte stood, and the pair that was read as
        // one character goes back as the same two bytes.
        EXPECT_TRUE(folder.read("out.rdt").contains(zones + saved));
    }
}

TEST_F(OpenSave, AScanLimitThatASinglePrecisionFieldCannotHoldOpensAsTheNearestAndIsNamed)
{
    // 136.1 MHz exactly; the nearest single-precision number is 136.10000610..., stored as 13,610,001.
    QByteArray stream = handBuiltStream(CurrentFileVersion);
    // All four limits start at 13,600,000 units of 10 Hz, that is 136 MHz. The count must be 1, or
    // the position found might belong to other bytes of the stream.
    const QByteArray limits = littleEndian(13600000, 4).repeated(4);
    ASSERT_EQ(stream.count(limits), 1);
    const qsizetype at = stream.indexOf(limits);
    // Replaces the first of the four limits, the one that opens as VfoScanFreq[0].
    stream.replace(at, 4, littleEndian(13610000, 4));
    ASSERT_TRUE(open(framed(stream)));
    EXPECT_FLOAT_EQ(data.Head.OptionData.VfoScanFreq[0], 136.1F);
    const QString place =
        GetLangText(T(12021, "Optional Settings")) + ", " + GetLangText(T(30104, "UHF Scan Start (MHz)"));
    EXPECT_EQ(takeTold(),
              QStringList{GetLangText(T(111103, "These numbers are kept as the nearest value…")) + '\n' +
                          GetLangText(T(111104, "%1: %2 becomes %3")).arg(place, "136.10000", "136.10001")});
    ASSERT_TRUE(save());
    // Nine bytes precede the stream in a saved file, so the limit stands at 9 + at. The value kept
    // in memory is about 136.10000610 MHz, or 13,610,000.61 units, which rounds to 13,610,001.
    EXPECT_EQ(folder.read("out.rdt").mid(9 + at, 4), littleEndian(13610001, 4));
}

class FailedSave : public DataFileTest {
protected:
    /// Expects the save to fail with the loader's message and `cause` below it, and nothing to change.
    void expectFailure(const QString& cause, const QString& name = "out.rdt")
    {
        // The live data must already differ from the workspace's copy when this is called, as the
        // last check expects unsaved changes. `name` may point elsewhere, but the file compared is
        // always out.rdt, which has to survive any failed save.
        EXPECT_FALSE(SaveFile(workspace, folder.file(name), messenger));
        EXPECT_EQ(takeTold(), QStringList{Messenger::failureText(fileError, cause)});
        EXPECT_TRUE(folder.read("out.rdt") == oldFile);
        // A failed save under another name must not make that name the current file.
        EXPECT_EQ(workspace.CurFileName(), folder.file("out.rdt"));
        EXPECT_TRUE(CheckDataChanged(workspace));
    }

    /// "List, row n, field: value does not fit this field".
    static QString unfit(TextId list, int row, std::optional<TextId> field, const QString& value)
    {
        // A row of 0 stands for the list as a whole and leaves the row number out.
        QString place = row > 0 ? GetLangText(T(109010, "%1, row %2")).arg(GetLangText(list)).arg(row)
                                : GetLangText(list);
        if (field)
            place += ", " + GetLangText(*field);
        return GetLangText(T(109011, "%1: %2 does not fit this field")).arg(place, value);
    }

    /// "List, part of the dialog, field element: value does not fit this field".
    static QString unfitAt(std::initializer_list<TextId> place, const QString& value,
                           const QString& element = {})
    {
        QStringList names;
        for (const TextId name : place)
            names << GetLangText(name);
        // `element` is added without a comma or blank, so callers pass it with its own leading
        // blank, as in " 2".
        return GetLangText(T(109011, "%1: %2 does not fit this field"))
            .arg(names.join(", ") + element, value);
    }

    // Initialised after the base fixture is constructed, which saved() relies on, and before the
    // test body runs. It also leaves out.rdt as the workspace's current file, as expectFailure()
    // expects.
    const QByteArray oldFile = saved();
};

TEST_F(FailedSave, AValueThatDoesNotFitNamesItsListRowAndField)
{
    constexpr TextId Channels = T(12000, "Channels"), RadioIds = T(12001, "Radio IDs"),
                     Contacts = T(12005, "Contacts / Talk Groups"), Database = T(12017, "Contact Database"),
                     FmChannels = T(12013, "FM Broadcast"), Friends = T(12029, "Friends");
    // Several values are the first past their field. 21474.83648 MHz is 2,147,483,648 units of 10
    // Hz, one more than a signed 32-bit number holds; 655.355 MHz is 65535.5 units of 10 kHz and
    // rounds up to 65536. Not-a-number has no nearest limit, so an offset of nan fails the save
    // where one of 260 is limited with a warning.
    const std::pair<Edit, QString> cases[] = {
        {[](DataSet& d) { d.ChannelDadas.edit(0).Dec_DCS = -1; },
         unfit(Channels, 1, T(10006, "RX Tone"), "-1")},
        {[](DataSet& d) { d.ChannelDadas.edit(0).Call_ID = 65536; },
         unfit(Channels, 1, T(10009, "Contact"), "65536")},
        {[](DataSet& d) { d.ChannelDadas.edit(0).RX_Fre = 21474.83648; },
         unfit(Channels, 1, T(10001, "RX Frequency"), "21474.83648")},
        {[](DataSet& d) { d.ChannelDadas.edit(0).RX_Fre = std::nan(""); },
         unfit(Channels, 1, T(10001, "RX Frequency"), "nan")},
        {[](DataSet& d) { d.AutoRepFreqs[2] = std::nan(""); },
         unfit(T(12018, "Auto-Repeater Offsets"), 3, T(11801, "Offset"), "nan")},
        {[](DataSet& d) { d.Person.edit(0).Code = 1 << 24; },
         unfit(RadioIds, 1, T(10010, "Radio ID"), "16777216")},
        {[](DataSet& d) { d.Contacts.edit(0).Code = -1; }, unfit(Contacts, 1, T(10501, "DMR ID"), "-1")},
        {[](DataSet& d) { d.RX_Contacts.edit(4) = {.Valid = 1, .Code = -AllCallId - 1}; },
         unfit(Database, 5, T(10501, "DMR ID"), "-16777216")},
        {[](DataSet& d) { d.FMDadas.edit(2) = {.Valid = 1, .RxFre = 655.355}; },
         unfit(FmChannels, 3, T(11301, "Frequency (MHz)"), "655.355")},
        // Stored modulo 256, these would make the file's own open refuse it: a code of length 0, or a hot key
        // that holds its default.
        {[](DataSet& d) { d.Head.DTMFData.EncInfo[1].Length = 257; },
         GetLangText(T(109011, "%1: %2 does not fit this field"))
             .arg(GetLangText(T(109010, "%1, row %2"))
                          .arg(GetLangText(T(12024, "DTMF")) + ", " + GetLangText(T(1602, "DTMF Codes")))
                          .arg(2) +
                      ", " + GetLangText(T(99040, "Length")),
                  "257")},
        {[](DataSet& d) { d.Head.OneKeyData.OneKeys[0].Kind = 257; },
         unfit(T(12028, "Hot Keys"), 1, T(30331, "Mode"), "257")},
        // Settings and list entries name their field by its caption, within the part of the dialog where
        // the caption alone is unclear.
        {[](DataSet& d) { d.EMG_Codes.edit(2) = {.Code_N = 70000, .Code_E = 1}; },
         unfit(T(12012, "Encryption Codes"), 3, T(11601, "Basic Code"), "70000")},
        {[](DataSet& d) { d.Head.AlertData.AlarmContact.Code = -1; },
         unfitAt({T(12026, "Alarm Settings"), T(30201, "Digital Alarm"), T(20510, "DMR ID")}, "-1")},
        {[](DataSet& d) { d.OptToneTipData.E[1].Freq = -1; },
         unfitAt({T(12021, "Optional Settings"), T(39301, "Idle-Channel Tones"), T(39310, "Pitch (Hz)")},
                 "-1", " 2")},
        {[](DataSet& d) { d.APRSData.DigiUpChanId[2] = -1; },
         unfitAt({T(12030, "APRS"), T(29916, "APRS Talk Group")}, "-1", " 3")},
        // A row that its grid names is named so: a radio's FM VFO may lie above what a file keeps.
        {[](DataSet& d) { d.FMDadas.edit(FMVfoRow).RxFre = 999.99; },
         GetLangText(T(109011, "%1: %2 does not fit this field"))
             .arg(GetLangText(FmChannels) + ", VFO1, " + GetLangText(T(11301, "Frequency (MHz)")), "999.99")},
        {[](DataSet& d) { d.ChannelDadas.edit(VfoBRow).RX_Fre = 21474.83648; },
         GetLangText(T(109011, "%1: %2 does not fit this field"))
             .arg(GetLangText(Channels) + ", VFO B, " + GetLangText(T(10001, "RX Frequency")),
                  "21474.83648")},
        {[](DataSet& d) {
             // 65536 friends are one more than a two-byte count can hold. No single row is at
             // fault, so the message names the list and the count, without row or field.
             for (int row = 0; row < 65536; ++row)
                 d.RX_Contacts.edit(row) = {.Valid = 1, .MyFriend = 1};
         },
         unfit(Friends, 0, {}, "65536")},
    };
    for (const auto& [edit, cause] : cases) {
        // A failed save leaves the bad value in the live data. Starting from the workspace's copy
        // removes it and makes the edit the one change that expectFailure() finds.
        data = workspace.FileCopy();
        edit(data);
        expectFailure(cause);
    }
}

// A save stores a one-byte field modulo 256 and a decimal to the units that a file keeps, which a radio or a
// CSV list may hold finer: the FM frequencies are kept to 10 kHz. Each is named with its field.
TEST_F(OpenSave, WhatASaveStoresOtherwiseIsNamedWithItsListRowAndField)
{
    const QString rounded =
        GetLangText(T(111108, "These numbers have more decimals than a data file keeps…"));
    const QString remainders = GetLangText(T(111107, "These numbers do not fit the one…"));
    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    const QString fm = GetLangText(T(12013, "FM Broadcast")),
                  frequency = GetLangText(T(11301, "Frequency (MHz)"));
    const auto row = [](TextId list, int number) {
        return GetLangText(T(109010, "%1, row %2")).arg(GetLangText(list)).arg(number);
    };
    // Halves go to the even unit: 88.125 MHz is 8812.5 units and becomes 88.12, 75.995 is 7599.5
    // and becomes 76.00, 88.105 is 8810.5 and becomes 88.10. 88.1 is a whole 8810 units and is not
    // named, though it has no exact binary form. For one-byte fields, 256 leaves 0 and 300 leaves
    // 300 - 256 = 44.
    const struct {
        Edit edit;
        QString heading;
        QString line; // empty: the save names nothing
    } cases[] = {
        {[](DataSet& d) { d.FMDadas.edit(2) = {.Valid = 1, .RxFre = 88.125}; }, rounded,
         becomes.arg(row(T(12013, "FM Broadcast"), 3) + ", " + frequency, "88.125", "88.12")},
        {[](DataSet& d) { d.FMDadas.edit(0) = {.Valid = 1, .RxFre = 75.995}; }, rounded,
         becomes.arg(row(T(12013, "FM Broadcast"), 1) + ", " + frequency, "75.995", "76.00")},
        {[](DataSet& d) { d.FMDadas.edit(FMVfoRow) = {.Valid = 1, .RxFre = 88.105}; }, rounded,
         becomes.arg(fm + ", VFO1, " + frequency, "88.105", "88.10")},
        {[](DataSet& d) { d.FMDadas.edit(0) = {.Valid = 1, .RxFre = 88.1}; }, {}, {}},
        {[](DataSet& d) { putChannel(d, 0, "Fine", 145.123456); }, rounded,
         becomes.arg(row(T(12000, "Channels"), 1) + ", " + GetLangText(T(10001, "RX Frequency")),
                     "145.123456", "145.12346")},
        // An offset worked out from two frequencies is named as they give it, without the noise that the
        // subtraction leaves in its last digits.
        {[](DataSet& d) { putChannel(d, 0, "Split", 145.5).Offset_Fre = 145.5 - 137.976544; }, rounded,
         becomes.arg(row(T(12000, "Channels"), 1) + ", " + GetLangText(T(11801, "Offset")), "7.523456",
                     "7.52346")},
        {[](DataSet& d) { d.Head.OptionData.VOX = 256; }, remainders,
         becomes.arg(GetLangText(T(12021, "Optional Settings")) + ", " + GetLangText(T(30123, "VOX Level")),
                     "256", "0")},
        {[](DataSet& d) { d.APRSData.RecvFilter[3].SSID = 300; }, remainders,
         becomes.arg(GetLangText(T(12030, "APRS")) + ", " + GetLangText(T(107006, "Receive Filter")) + ", " +
                         GetLangText(T(2999717, "SSID")) + " 4",
                     "300", "44")},
    };
    const DataSet fresh = data;
    for (const auto& [edit, heading, line] : cases) {
        data = fresh;
        edit(data);
        // Kept to show that the save does not round the live data along with the file.
        const DataSet edited = data;
        ASSERT_TRUE(save());
        const QString told = line.isEmpty() ? "Save File OK" : "Save File OK\n\n" + heading + '\n' + line;
        EXPECT_EQ(takeTold(), QStringList{told});
        // The data set keeps what it held; the file holds what the message says.
        EXPECT_TRUE(data == edited);
        ASSERT_TRUE(open(folder.read("out.rdt")));
        // The file already holds the rounded value, so opening it has nothing to name.
        EXPECT_EQ(takeTold(), QStringList());
    }
    // Relies on the case with SSID 300 being the last in the table, since `data` still holds the
    // file opened for it.
    EXPECT_EQ(data.APRSData.RecvFilter[3].SSID, 44);
    data = fresh;
    // Uses the first case by its position: it must stay the one that puts 88.125 into FM row 3.
    // This checks the value itself, where the loop checked the message.
    cases[0].edit(data);
    ASSERT_TRUE(save());
    ASSERT_TRUE(open(folder.read("out.rdt")));
    EXPECT_EQ(data.FMDadas[2].RxFre, 88.12);
}

/// The system's reason for a failed write of a file as large as a data file.
QString reasonForWriting(const QString& path)
{
    // Asks the system for its own wording, so that the test does not depend on its language.
    // QSaveFile needs the folder when it opens, so with a missing one the text comes from open().
    // On a path that can be written, the probe would leave a file there.
    QSaveFile probe(path);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.write(QByteArray(4096, 'x'));
        probe.commit();
    }
    return probe.errorString();
}

TEST_F(FailedSave, AFullDiskOrAMissingFolderSaysWhatTheSystemSays)
{
    // Gives the live data an unsaved change, which expectFailure() requires.
    putChannel(data, 9, "Unsaved");
    const QString missing = reasonForWriting(folder.file("missing/probe"));
    // With an empty reason, the comparison below would not show that the user learns the cause.
    ASSERT_FALSE(missing.isEmpty());
    expectFailure(missing, "missing/out.rdt");

    // The system stores fewer bytes than it was given, and reports nothing.
    const FullDisk fullDisk;
    // The full disk is simulated from here to the end of the test, so the case of the missing
    // folder has to come before it. As the system reports no error, the save itself must notice
    // that bytes are missing and keep the old file.
    expectFailure(GetLangText(T(111106, "The disk is full: the system stored fewer bytes…")));
}

TEST_F(OpenSave, TheChangeTestSeesWhatIsStoredAndIgnoresLeftovers)
{
    putZone(data, 0, "Zone", {0});
    putMessage(data, 0, "Hello");
    fillContactDatabase(data, 1);
    // Makes the prepared data the state that counts as unchanged; every case below starts from it
    // through FileCopy().
    workspace.GetCurAllData();
    // True marks an edit that must count as a change, false one that must not. The first entry of
    // the zone's CH_Index counts, but the second lies past its one channel and does not. A name in
    // an unused row of Person or characters from a null onwards are leftovers too, while a change
    // of letter case is a change.
    const std::pair<bool, Edit> cases[] = {
        {true, [](DataSet& d) { d.Person.edit(0).Valid = 0; }},
        {true, [](DataSet& d) { d.Person.edit(0).Name = u"radio 1"; }},
        {true, [](DataSet& d) { d.Zones.edit(0).ZoneHide = 1; }},
        {true, [](DataSet& d) { d.Zones.edit(0).CH_Index[0] = 1; }},
        {true, [](DataSet& d) { d.ChannelDadas.edit(VfoBRow).ARC4 = 1; }},
        {true, [](DataSet& d) { d.ZoneBars.edit(31).Radius = 1; }},
        {true, [](DataSet& d) { d.M71APRSData.DigiAprsSlot = 1; }},
        {true, [](DataSet& d) { d.OptionExData.LevelSel = 1; }},
        {true, [](DataSet& d) { d.APRSData.RecvFilter[31].SSID = 1; }},
        {true, [](DataSet& d) { d.Head.Tone5Data.Info[99].Valid = 1; }},
        {true, [](DataSet& d) { d.Head.Tone2Data.Inf[23].Valid = 1; }},
        {true, [](DataSet& d) { d.Head.Tone5Data.DefineTS[0] = 1; }},
        {true, [](DataSet& d) { d.RX_Contacts.edit(0).MyFriend = 1; }},
        {true, [](DataSet& d) { d.RX_Contacts.edit(499999).Valid = 1; }},
        {true, [](DataSet& d) { d.GCall_List.edit(9).G_Name = u"Empty list"; }},
        {false, [](DataSet& d) { d.Person.edit(9).Name = u"Empty row"; }},
        {false, [](DataSet& d) { d.Person.edit(0).Name = QString("Radio 1") + QChar::Null; }},
        {false, [](DataSet& d) { d.Zones.edit(0).CH_Index[1] = 1; }},
        {false, [](DataSet& d) { d.ChannelDadas.edit(0).Call_ID_Index = 5; }},
        {false, [](DataSet& d) { d.Contacts.edit(0).MyFriend = 1; }},
        {false, [](DataSet& d) { d.PreSMSs.edit(0).NextIndex = d.PreSMSs.edit(0).Status = 1; }},
        {false, [](DataSet& d) { d.Head.Tone2Data.DecodeType = 1; }},
        {false, [](DataSet& d) { d.OptionExData.ExTxTalkAliasName = u"Alias"; }},
    };
    // The number is the position in the table counted from 0. It is printed with a failure,
    // because the edits have no names of their own.
    for (int number = 0; const auto& [isChange, edit] : cases) {
        data = workspace.FileCopy();
        edit(data);
        EXPECT_EQ(CheckDataChanged(workspace), isChange) << "case " << number;
        ++number;
    }
}

} // namespace
} // namespace radio::test

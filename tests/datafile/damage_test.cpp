#include "datafile/file_fixture.h"
#include "datafile/hand_built.h"
#include "model/packed_form.h"
#include "support/data_builders.h"

#include <random>

namespace radio::test {
namespace {

using Edit = void (*)(DataSet&);

class Damage : public DataFileTest {
protected:
    /// A damaged file either opens and saves again, or is refused with one message and changes nothing. A
    /// current-version one saves to the bytes it was read from, unless a message after the open named what
    /// the data set keeps otherwise; then what the save wrote opens again as the same data, without one.
    /// Returns whether it opened.
    bool expectKeptOrRefused(const QByteArray& damaged)
    {
        const DataSet before = data;
        messenger.told.clear();
        if (!open(damaged)) {
            // One message, and below it what is at fault.
            const QStringList told = takeTold();
            EXPECT_EQ(told.size(), 1);
            EXPECT_TRUE(told.value(0).contains('\n')) << "no cause: " << told.join('/').toStdString();
            EXPECT_TRUE(data == before);
            return false;
        }
        const bool named = !takeTold().isEmpty();
        const DataSet read = workspace.FileCopy();
        EXPECT_TRUE(save()) << messenger.told.join("\n").toStdString();
        if (!damaged.startsWith("V" + QByteArray::number(CurrentFileVersion))) {
            // What an earlier version or layout gave is saved in the current one, and that opens again.
            messenger.told.clear();
            EXPECT_TRUE(open(folder.read("out.rdt"))) << messenger.told.join("\n").toStdString();
        } else {
            // The repairs after a load are changes of their own; the stream as read must come back whole.
            data = read;
            EXPECT_TRUE(save());
            const QByteArray again = folder.read("out.rdt");
            if (named) {
                messenger.told.clear();
                EXPECT_TRUE(open(again));
                EXPECT_EQ(takeTold(), QStringList());
                EXPECT_TRUE(workspace.FileCopy() == read);
            } else {
                const auto [differs, _] = std::ranges::mismatch(again, damaged);
                EXPECT_TRUE(again == damaged)
                    << "first difference at " << differs - again.begin() << " "
                    << damaged.mid(differs - again.begin() - 8, 24).toHex(' ').toStdString() << " | "
                    << again.mid(differs - again.begin() - 8, 24).toHex(' ').toStdString();
            }
        }
        messenger.told.clear();
        return true;
    }

    /// One used entry in every list, and numbers of the settings away from 0.
    QByteArray everySection()
    {
        Tone5Data& fiveTone = data.Head.Tone5Data;
        fiveTone.InfoCode[1] = {.CodeType = 3, .UncodeAck = 1, .ToneCount = 3};
        fiveTone.InfoCode[1].Tones = u"123";
        fiveTone.InfoCode[1].ToneShow = u"Kill";
        fiveTone.InfoStart = {.ToneSet = 2, .ToneCount = 3, .ToneLong = 70};
        fiveTone.InfoStart.Tones = u"321";
        fiveTone.Info[0] = {.ID = 1, .Valid = 1, .ToneSet = 2, .ToneCount = 5, .ToneLong = 70};
        fiveTone.Info[0].Tones = u"12345";
        fiveTone.Info[0].ToneShow = u"Call";
        DTMFData& dtmf = data.Head.DTMFData;
        dtmf.EncInfo[0].Code = u"123";
        dtmf.EncInfo[0].Length = 3;
        dtmf.Kill.Code = u"12";
        dtmf.Kill.Length = 2;
        data.Head.Tone2Data.Inf[0] = {.ID = 1, .Valid = 1, .FirstTone = 300, .SecondTone = 1000};
        data.Head.Tone2Data.Inf[0].ToneShow = u"Two";
        OneKeyData& oneTouch = data.Head.OneKeyData;
        oneTouch.S_Content[0] = {.Valid = 1, .ID = 1};
        oneTouch.S_Content[0].Content = u"State";
        oneTouch.OneKeys[2].CallAttr = DigitalCallAttr;
        oneTouch.OneKeys[2].CallList = 2;
        oneTouch.OneKeys[2].CallKind = HotKeyGroupCall;
        DTMFDecodeData& dtmfDecode = data.DTMF_Decodes.edit(0);
        dtmfDecode = {.Valid = 1, .UncodeAck = 1};
        dtmfDecode.ID = u"123";
        dtmfDecode.Name = u"Decode";
        Tone5DecodeData& fiveToneDecode = data.Tone5_Decodes.edit(0);
        fiveToneDecode = {.Valid = 1, .UncodeToneSet = 1, .UncodeToneLong = 70, .UncodeAck = 1};
        fiveToneDecode.UncodeTones = u"12345";
        fiveToneDecode.ToneShow = u"Five";
        data.AESKeys.edit(0) = {.id = 1, .num = 16};
        data.AESKeys.edit(0).aeskey = u"0123456789ABCDEF";
        data.ARC4Keys.edit(0) = {.id = 1};
        data.ARC4Keys.edit(0).arc4key = u"0123456789";
        putChannel(data, 0, "Channel").Call_ID = 1;
        putChannel(data, 1, "Second", 145.5, AnalogChannel).Dec_DCS = 100;
        putRadioID(data, 0, "Radio", 1234567);
        putZone(data, 1, "Zone", {0, 1}).CurWorkCH_Sub = 1;
        putScanList(data, 2, "Scan", {0, 1}).ScanSet.Scn_PriorityCH1 = 3;
        CBData& book = data.CBs.edit(0);
        book.Valid = 1;
        book.CallID = u"123";
        book.Num = 3;
        book.CBName = u"Book";
        putContact(data, 1, "Group", 91);
        putContact(data, 2, "Friend", 3, PrivateCall);
        data.RX_Contacts.edit(3) = data.Contacts[2];
        data.RX_Contacts.edit(3).MyFriend = 1;
        putGroupList(data, 1, "Groups", {1});
        putMessage(data, 0, "Message");
        data.FMDadas.edit(2) = {.Valid = 1, .Scan = 1, .RxFre = 88.5};
        data.EMG_Codes.edit(3) = {.Code_N = 0x1234, .Code_E = 0xFFFF};
        data.AutoRepFreqs[1] = 5;
        data.Tone2_Decodes.edit(0) = {.Valid = 1, .FirstTone = 300, .SecondTone = 1000.5, .Decode_ACK = 1};
        putRoamingChannel(data, 0, "Roam");
        putRoamingZone(data, 0, "Roam Zone", {0});
        data.Head.OneKeyData.Q_Call[1] = {.Kind = 2, .Call_ID = 300};
        data.Head.AlertData.AnaChan = 5;
        data.Head.AlertData.AlarmContact.Code = 91;
        data.M71APRSData.DigiUpChan.fill(7);
        data.APRSData.DigiUpChan.fill(9);
        data.APRSData.AprsAltitude = 120;
        data.Head.OptionData.VfoScanFreq = {400, 480, 136, 174};
        data.ZoneBars.edit(3).Radius = 1000;
        return saved();
    }
};

TEST_F(Damage, ABrokenFrameIsAFileError)
{
    const QByteArray file = framed(handBuiltStream(CurrentFileVersion));
    // A file too short for the head of a model, a frame too short for the length of its stream, and a stream
    // too short for its head, which begins behind the version text and the length.
    const QString head = GetLangText(T(12020, "Model Information"));
    const QString fileEnds =
        GetLangText(T(111178, "%1: the file ends inside what begins at byte %2")).arg(head).arg(0);
    const std::pair<QByteArray, QString> short_[] = {
        {QByteArray(), fileEnds},
        {QByteArray("Not a file"), fileEnds},
        {"V" + QByteArray::number(CurrentFileVersion),
         GetLangText(T(111184, "The file ends after %1 bytes, before the length of its stream")).arg(5)},
        {framed("DE5VUR2"),
         GetLangText(T(111170, "%1: the stream ends inside what begins at byte %2 of the file"))
             .arg(head)
             .arg(9)},
    };
    for (const auto& [broken, cause] : short_)
        expectRefused(broken, fileError + '\n' + cause);

    // A frame is the version text, the stream's length in 4 bytes, the stream and the version text again.
    const QString version = "V" + QString::number(CurrentFileVersion);
    const QString ends = GetLangText(T(111160, "The file ends after %1 bytes, and it should hold %2"));
    const QString closing =
        GetLangText(T(111161, "The file should end in its version text \"%1\", and it ends in \"%2\""));
    const std::pair<QByteArray, QString> named[] = {
        {file.chopped(1), ends.arg(file.size() - 1).arg(file.size())},
        {file.chopped(6), ends.arg(file.size() - 6).arg(file.size())},
        {QByteArray(file).replace(5, 4, hex("ffffff7f")), ends.arg(file.size()).arg(9 + 0x7fffffffLL + 5)},
        {QByteArray(file).replace(5, 4, hex("f7ffffff")), ends.arg(file.size()).arg(9 + 0xfffffff7LL + 5)},
        {file.chopped(1) + '0', closing.arg(version, version.chopped(1) + '0')},
        {file.chopped(1) + '\x01', closing.arg(version, version.chopped(1) + '?')},
    };
    for (const auto& [broken, cause] : named)
        expectRefused(broken, fileError + '\n' + cause);

    EXPECT_FALSE(Load_File_Ver(workspace, folder.file("missing.rdt"), messenger));
    EXPECT_EQ(takeTold(), QStringList{fileError});
}

TEST_F(Damage, ADamagedStreamSaysWhatIsAtFaultAndWhere)
{
    // Where the sections of a hand-built stream begin in its file: the head, the first settings (5-tone 21
    // bytes, DTMF 20, 2-tone 7, optional settings 109, alarm 27, one-touch 6), the channel list of one
    // channel (79 bytes) and the empty radio IDs come before the zones.
    constexpr qsizetype Zones = 9 + 14 + 190 + 79 + 1;
    constexpr qsizetype Contacts =
        Zones + 13 + 1 + 1 + 1; // one zone and its hidden flag, no scan list or book
    constexpr qsizetype Database = Contacts + 4, Friends = Database + 18, GroupLists = Friends + 5 + 2;
    const QString zones = GetLangText(T(12002, "Zones")),
                  contacts = GetLangText(T(12005, "Contacts / Talk…"));
    const QString friends = GetLangText(T(12029, "Friends"));
    const auto row = [](const QString& list, int number) {
        return GetLangText(T(109010, "%1, row %2")).arg(list).arg(number);
    };
    const QString ends =
        GetLangText(T(111170, "%1: the stream ends inside what begins at byte %2 of the file"));
    const QString outside =
        GetLangText(T(111171, "%1: the entry at byte %2 of the file stands in row %3, and…"));
    const QString order =
        GetLangText(T(111172, "%1: the entry at byte %2 of the file stands in row %3, after…"));
    const QString notInUse = GetLangText(T(111174, "%1: this entry, at byte %2 of the file, is not in use…"));
    const QString unfit = GetLangText(T(109011, "%1: %2 does not fit this field"));
    const QString blockEnd = GetLangText(T(111175, "%1: the block does not end in one filler byte behind…"));
    const QString noFriend = GetLangText(T(111176, "%1: the entry at byte %2 of the file names row %3 of…"));
    // Two contacts, rows 3 and 7, of a packed block of 12 bytes each.
    const QByteArray three = hex("080000 030000 000000000000"), seven = hex("090000 070000 000000000000");
    const struct {
        StreamParts parts;
        QString cause;
    } cases[] = {
        // Zone row 251 of 250, at the index behind the count.
        {{.zones = hex("01 fa 00 0000 0000 00")}, outside.arg(zones).arg(Zones + 1).arg(251).arg(250)},
        // Zone rows 5 and then 4; an entry without members takes 7 bytes.
        {{.zones = hex("02 04 00 0000 0000 00 03 00 0000 0000 00")},
         order.arg(zones).arg(Zones + 1 + 7).arg(4).arg(5)},
        {{.zones = hex("01 00 fb") + QByteArray(251 * 2 + 5, '\0')},
         unfit.arg(row(zones, 1) + ", " + GetLangText(T(10204, "Channels")), "251")},
        // Contacts numbered 0 and 10001 stand outside the list; the block begins behind its 3 bytes of
        // length.
        {{.contacts = hex("0d0000 010000 000000 000000000000 00")},
         outside.arg(contacts).arg(Contacts + 3).arg(0).arg(10000)},
        {{.contacts = hex("0d0000 010000 112700 000000000000 00")},
         outside.arg(contacts).arg(Contacts + 3).arg(10001).arg(10000)},
        {{.contacts = hex("190000") + seven + three + hex("00")},
         order.arg(contacts).arg(Contacts + 3 + 12).arg(3).arg(7)},
        {{.contacts = hex("190000") + three + seven + hex("01")},
         blockEnd.arg(contacts).arg(Contacts + 3 + 24)},
        // 11 bytes that are no whole contact before the filler.
        {{.contacts = hex("240000") + three + seven + hex("070000 010000 0000000000 00")},
         blockEnd.arg(contacts).arg(Contacts + 3 + 24)},
        {{.database = hex("ffffff 00")},
         ends.arg(GetLangText(T(12017, "Contact Database"))).arg(Database + 3)},
        // A friend in row 500001 of the database.
        {{.friends = hex("0100 20a107")}, noFriend.arg(friends).arg(Friends + 2).arg(500001)},
        // The contact of row 5 as a group call: its call type, behind the 20 bits of its row, is 1.
        {{.database = hex("0f0000 87d612 050010 61f118 0000000000 00")},
         noFriend.arg(friends).arg(Friends + 2).arg(5)},
        // Group list row 2 without members.
        {{.groupLists = hex("01 01 4700 00")},
         notInUse.arg(row(GetLangText(T(12015, "Receive Group Lists")), 2)).arg(GroupLists + 1)},
    };
    for (const auto& [parts, cause] : cases)
        expectRefused(framed(handBuiltStream(CurrentFileVersion, parts)), streamError + '\n' + cause);

    // The stream ends inside the name of the zone in row 5, which begins 11 bytes into the zone list.
    const QByteArray stream = handBuiltStream(CurrentFileVersion);
    const QString zoneName = row(zones, 5) + ", " + GetLangText(T(10203, "Zone Name"));
    expectRefused(framed(stream.first(Zones - 9 + 12)),
                  streamError + '\n' + ends.arg(zoneName).arg(Zones + 11));
}

TEST_F(Damage, AListEntryThatASaveWouldLeaveOutFailsTheStream)
{
    // The DTMF codes follow the head and the 5-tone settings: a code of length 1 opens, one of length 0 is
    // not in use.
    constexpr qsizetype DtmfCodes = 14 + 21;
    const QByteArray stream = handBuiltStream(CurrentFileVersion);
    ASSERT_EQ(stream[DtmfCodes], '\0');
    EXPECT_TRUE(open(framed(QByteArray(stream).replace(DtmfCodes, 1, hex("01 00 01 3100")))));
    EXPECT_EQ(data.Head.DTMFData.EncInfo[0].Code.text(), u"1");
    const auto row = [](TextId list, int number) {
        return GetLangText(T(109010, "%1, row %2")).arg(GetLangText(list)).arg(number);
    };
    expectRefused(framed(QByteArray(stream).replace(DtmfCodes, 1, hex("01 00 00 3100"))),
                  streamError + '\n' +
                      GetLangText(T(111174, "%1: this entry, at byte %2 of the file, is not in use…"))
                          .arg(row(T(12024, "DTMF"), 1))
                          .arg(9 + DtmfCodes + 1));
    // Privacy code row 4 that holds FFFFh twice, the code of none: its count stands behind the group lists.
    constexpr qsizetype PrivacyCodes = 14 + 190 + 79 + 1 + 13 + 1 + 1 + 1 + 4 + 18 + 5 + 2 + 1;
    ASSERT_EQ(stream.mid(PrivacyCodes - 1, 4), hex("00 00 00 00"));
    expectRefused(framed(QByteArray(stream).replace(PrivacyCodes, 1, hex("01 03 ffff ffff"))),
                  streamError + '\n' +
                      GetLangText(T(111173, "%1: this entry, at byte %2 of the file, holds its default…"))
                          .arg(row(T(12012, "Encryption Codes"), 4))
                          .arg(9 + PrivacyCodes + 1));
}

QByteArray countedSample()
{
    CountedFile file;
    file.head.OptionData.RX_Contact_Compression = 1;
    file.put(CountedFile::Channels, 1, pack(CHData{.ID = 2, .Valid = 1}));
    file.put(CountedFile::Zones, 1, pack(ZoneData{.ID = 2, .Valid = 1, .CHs = 2}));
    file.put(CountedFile::Database, 1, hex("0f000000 87d612 050000 61f1180000000000 00"));
    file.put(CountedFile::Recordings, 1, pack(RecordData{}) + hex("0100 0100 01000000 00000000 2a"));
    file.friends = {4};
    return file.bytes();
}

TEST_F(Damage, ANumberThatItsFieldCannotHoldIsRefusedAtTheDoorAndNamed)
{
    const QString zones = GetLangText(T(12002, "Zones")), member = GetLangText(T(11515, "Member"));
    const QString unfit = GetLangText(T(109011, "%1: %2 does not fit this field"));
    const QString row = GetLangText(T(109010, "%1, row %2"));
    const struct {
        StreamParts parts;
        QString cause;
    } cases[] = {
        // Zone row 4: member 2 is 40000 (a signed 16-bit field), then a current channel of 32768.
        {{.zones = hex("01 04 02 0500 409c 0500 0600 5a00")},
         unfit.arg(row.arg(zones).arg(5) + ", " + member + " 2", "40000")},
        {{.zones = hex("01 04 02 0500 0600 0080 0600 5a00")},
         unfit.arg(row.arg(zones).arg(5) + ", " + GetLangText(T(10205, "A Channel")), "32768")},
        {{.head = fileHead("DE5VUR2", "V100", -1)},
         unfit.arg(GetLangText(T(12020, "Model Information")) + ", " + GetLangText(T(103014, "Band")),
                   "65535")},
        {{.head = fileHead("DE5VUR2", "V100", 14)},
         unfit.arg(GetLangText(T(12020, "Model Information")) + ", " + GetLangText(T(103014, "Band")), "14")},
        // A database contact whose city ends in a blank, which a save would not store: its name is whole.
        {{.database = hex("110000 87d612 050000 61f118 4006010000000000 00")},
         unfit.arg(row.arg(GetLangText(T(12017, "Contact Database"))).arg(5) + ", " +
                       GetLangText(T(10504, "City")),
                   "d ")},
    };
    for (const auto& [parts, cause] : cases)
        expectRefused(framed(handBuiltStream(CurrentFileVersion, parts)), fileError + '\n' + cause);

    // The analog emergency channel of the alarm settings, after 6 of their bytes, at 8001h.
    constexpr qsizetype AnalogEmergencyChannel = 14 + 21 + 20 + 7 + 109 + 6;
    QByteArray alarm = handBuiltStream(CurrentFileVersion);
    ASSERT_EQ(alarm.mid(AnalogEmergencyChannel, 2), hex("0101"));
    alarm[AnalogEmergencyChannel + 1] = '\x80';
    expectRefused(framed(alarm), fileError + '\n' +
                                     unfit.arg(GetLangText(T(12026, "Alarm Settings")) + ", " +
                                                   GetLangText(T(30200, "Analog Alarm")) + ", " +
                                                   GetLangText(T(2609, "Emergency Channel")),
                                               "32769"));

    // Bytes after the end of a text are the next field's, and the zone opens.
    setAnsiCodePage(CodePage::SimplifiedChinese);
    EXPECT_TRUE(open(
        framed(handBuiltStream(CurrentFileVersion, {.zones = hex("01 04 02 0500 0600 0500 0600 d6d000")}))));
    EXPECT_EQ(data.Zones[4].ZoneName.text(), u"中");
}

// FFFFh is how a stream holds -1, the slot that holds no member: the same rule as in a fixed-record file.
TEST_F(Damage, AStreamListCountedToSlotsThatHoldNoMemberKeepsItsMembersAndNamesItsCount)
{
    const QByteArray empty = hex("ffff");
    StreamParts parts;
    // Zone row 4 with a hole, and zone row 5 counted to its 250th slot, members 5 and 6 each.
    parts.zones = hex("02 04 03 0500 ffff 0600 0500 0600 5a00") + hex("05 fa 0500 0600") +
                  empty.repeated(248) + hex("0500 0600 5a00");
    // Scan list row 2 "S": channel 5 of zone 0, an empty slot (zone FFh), channel 6 of zone 1.
    parts.scanLists = hex("01 02 5300 00 00 0000 0000 0000000000 03 00 0500 ff ffff 01 0600");
    // Contacts 1 and 2, and group list row 1 "G" counted to its 64th slot.
    const QByteArray contacts = packedContact(1, "A") + packedContact(2, "B");
    parts.contacts = littleEndian(contacts.size() + 1, 3) + contacts + '\0';
    parts.groupLists = hex("01 01 4700 40 0000 0100") + empty.repeated(62);

    ASSERT_TRUE(open(framed(handBuiltStream(CurrentFileVersion, parts))))
        << messenger.told.join('\n').toStdString();
    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    const QString row = GetLangText(T(109010, "%1, row %2"));
    const auto count = [&](TextId list, int number, TextId field) {
        return row.arg(GetLangText(list)).arg(number) + ", " + GetLangText(field);
    };
    const TextId zones = T(12002, "Zones"), zoneChannels = T(10204, "Channels");
    const QStringList notice{
        GetLangText(T(111145, "These lists counted slots that hold no member…")),
        becomes.arg(count(zones, 5, zoneChannels), "3", "2"),
        becomes.arg(count(zones, 6, zoneChannels), "250", "2"),
        becomes.arg(count(T(12003, "Scan Lists"), 3, T(10302, "Channels")), "3", "2"),
        becomes.arg(count(T(12015, "Receive Group Lists"), 2, T(11502, "Members")), "64", "2")};
    EXPECT_EQ(takeTold(), QStringList{notice.join('\n')});
    const auto expectMembers = [&] {
        for (const int zone : {4, 5}) {
            EXPECT_EQ(data.Zones[zone].CHs, 2);
            EXPECT_EQ(std::vector(data.Zones[zone].CH_Index.begin(), data.Zones[zone].CH_Index.begin() + 3),
                      (std::vector<std::int16_t>{5, 6, -1}));
        }
        const ScanData& scan = data.Scans[2];
        EXPECT_EQ(scan.CHs, 2);
        EXPECT_EQ(std::vector(scan.CH_Index.begin(), scan.CH_Index.begin() + 3),
                  (std::vector<std::int16_t>{5, 6, -1}));
        EXPECT_EQ(std::vector(scan.Zone_Index.begin(), scan.Zone_Index.begin() + 3),
                  (std::vector<std::int16_t>{0, 1, -1}));
        const GCallData& groups = data.GCall_List[1];
        EXPECT_EQ(groups.G_Count, 2);
        EXPECT_EQ(std::vector(groups.ContactID.begin(), groups.ContactID.begin() + 3),
                  (std::vector{0, 1, -1}));
    };
    expectMembers();
    ASSERT_TRUE(open(saved()));
    EXPECT_EQ(takeTold(), QStringList());
    expectMembers();
}

// A fixed-width text is padded with 00h; a bit set there is damage, not a text that does not fit.
TEST_F(Damage, ABitSetInThePaddingOfAFixedWidthTextNamesADamagedEntry)
{
    /// "List, row n, part, field element"; a row of 0 is none.
    const auto place = [](TextId list, int row, std::initializer_list<TextId> names,
                          const QString& element = {}) {
        QString at = row > 0 ? GetLangText(T(109010, "%1, row %2")).arg(GetLangText(list)).arg(row)
                             : GetLangText(list);
        for (const TextId name : names)
            at += ", " + GetLangText(name);
        return at + element;
    };
    const struct {
        Edit edit;
        QByteArray stored; // the field and what stands beside it, as the format lays them out
        int padding; // the byte of `stored` that is damaged
        QString place;
    } cases[] = {
        {[](DataSet& d) {
             d.AESKeys.edit(4) = {.id = 7, .num = 1};
             d.AESKeys.edit(4).aeskey = u"0";
         },
         "0" + QByteArray(63, '\0') + hex("07 01"), 10, place(T(12007, "AES Keys"), 5, {T(10702, "Key")})},
        {[](DataSet& d) {
             d.ARC4Keys.edit(1) = {.id = 9};
             d.ARC4Keys.edit(1).arc4key = u"1";
         },
         hex("09") + "1" + QByteArray(9, '\0'), 5, place(T(12010, "ARC4 Keys"), 2, {T(10702, "Key")})},
        {[](DataSet& d) {
             DTMFData& dtmf = d.Head.DTMFData;
             dtmf.DECTM = 0x5a;
             dtmf.ID = u"1";
             dtmf.Beep = 0x5b;
         },
         hex("5a 31 00 00 5b"), 3, place(T(12024, "DTMF"), 0, {T(30711, "DTMF ID")})},
        {[](DataSet& d) {
             AprsFilterData& filter = d.APRSData.RecvFilter[3];
             filter.ReceiveAllow = 1;
             filter.CallSign = u"QZ7";
         },
         hex("01") + "QZ7" + QByteArray(3, '\0'), 5,
         place(T(12030, "APRS"), 0, {T(107006, "Receive Filter"), T(2999716, "Call Sign")}, " 4")},
        {[](DataSet& d) {
             CBData& book = d.CBs.edit(2);
             book = {.Valid = 1, .Num = 5};
             book.CallID = u"12";
             book.CBName = u"Book";
         },
         hex("05") + "12" + QByteArray(3, '\0') + QByteArray("Book\0", 5), 4,
         place(T(12004, "Address Book"), 3, {T(10401, "Call Code")})},
    };
    const DataSet fresh = data;
    for (const auto& [edit, stored, padding, named] : cases) {
        data = fresh;
        edit(data);
        const QByteArray file = saved();
        ASSERT_EQ(file.count(stored), 1) << qPrintable(named);
        QByteArray damaged = file;
        damaged[file.indexOf(stored) + padding] = '\x08';
        expectRefused(damaged,
                      fileError + '\n' + GetLangText(T(111100, "%1: this entry is damaged")).arg(named));
    }
}

TEST_F(Damage, EveryFieldAtTheTopOfItsWidthOpensAndSavesAlikeOrIsRefused)
{
    const QByteArray file = everySection();
    // The keys and the position-triggered zones at the end are texts and bytes alone, but for the radii; each
    // byte of the first key of each kind and of every zone is enough there.
    const qsizetype arc4Keys = file.size() - 5 - 255 * 11, positionZones = arc4Keys - 32 * 12,
                    aesKeys = positionZones - 255 * 66;
    int opened = 0;
    for (const int width : {1, 2, 3, 4}) {
        for (qsizetype at = 23; at + width <= aesKeys; at += width) {
            QByteArray widened = file;
            widened.replace(at, width, QByteArray(width, '\xff'));
            opened += expectKeptOrRefused(widened);
        }
    }
    for (const auto& [first, count] : {std::pair{aesKeys, 66}, {positionZones, 32 * 12}, {arc4Keys, 11}})
        for (qsizetype at = first; at < first + count; ++at)
            opened += expectKeptOrRefused(QByteArray(file).replace(at, 1, "\xff"));
    for (qsizetype at = positionZones + 10; at < positionZones + 32 * 12; at += 12)
        opened += expectKeptOrRefused(QByteArray(file).replace(at, 2, "\xff\xff"));
    EXPECT_GT(opened, 0);
}

TEST_F(Damage, EveryTextOfAnOlderFileOpensAndSavesAgainOrIsRefused)
{
    // A used entry in each list that has texts.
    CountedFile file;
    HeadData& head = file.head;
    head.Tone5Data.InfoCode[0].ToneCount = 1;
    head.Tone5Data.InfoStart.ToneCount = 1;
    head.Tone5Data.InfoEnd.ToneCount = 1;
    head.Tone5Data.Info[0].Valid = 1;
    for (DTMFEncInfoData* code : {&head.DTMFData.EncInfo[0], &head.DTMFData.EncStart, &head.DTMFData.EncEnd,
                                  &head.DTMFData.Kill, &head.DTMFData.Stun})
        code->Length = 1;
    head.Tone2Data.Inf[0].Valid = 1;
    head.OneKeyData.S_Content[0].Valid = 1;
    std::vector<TextPlace> texts;
    for (const TextPlace& text : textPlaces(head)) {
        if (text.offset >= 14) // behind the model and its version
            texts.push_back(text);
    }
    std::array<std::vector<TextPlace>, CountedFile::TableCount> tableTexts;
    const auto put = [&](CountedFile::Table table, const auto& record) {
        file.put(table, 1, pack(record));
        tableTexts[table] = textPlaces(record);
    };
    put(CountedFile::Channels, CHData{.ID = 1, .Valid = 1, .RX_Fre = 430});
    put(CountedFile::Table(1), PCData{.ID = 1, .Valid = 1, .Code = 1});
    put(CountedFile::Zones, ZoneData{.ID = 1, .Valid = 1});
    put(CountedFile::Scans, ScanData{.ID = 1, .Valid = 1});
    put(CountedFile::Table(4), CBData{.ID = 1, .Valid = 1, .Num = 3});
    put(CountedFile::Contacts, ContactData{.ID = 1, .Valid = 1, .Code = 5});
    put(CountedFile::Database, ContactData{.ID = 1, .Valid = 1, .Code = 6});
    put(CountedFile::Table(13), PreSMSData{.ID = 1, .Valid = 1});
    // An older group list: number, use, a name of 20 bytes, one member of 14.
    file.put(CountedFile::GroupLists, 1,
             hex("0100 0100") + QByteArray(20, ' ') + hex("0100") + QByteArray(14 * 4, '\0'));
    tableTexts[CountedFile::GroupLists] = {{4, 20}};
    qsizetype offset = pack(head).size() + sizeof file.counts;
    for (int table = 0; table < CountedFile::TableCount; ++table) {
        for (const TextPlace& text : tableTexts[table])
            texts.push_back({offset + text.offset, text.width});
        offset += file.tables[table].size();
    }

    // Behind the tables the privacy codes and auto-repeater offsets, then the complete tables with texts.
    QByteArray bytes = file.bytes();
    const auto putAt = [&](qsizetype at, const auto& record) {
        bytes.replace(at, pack(record).size(), pack(record));
        for (const TextPlace& text : textPlaces(record))
            texts.push_back({at + text.offset, text.width});
    };
    offset += 32 * 8 + 250 * 8;
    putAt(offset, Tone2DecodeData{.Valid = 1});
    offset += 16 * 53 + 120;
    texts.push_back({offset, 32});
    offset += 32;
    putAt(offset, Tone5DecodeData{.Valid = 1});
    offset += 250 * 31;
    putAt(offset, DTMFDecodeData{.Valid = 1});
    offset += 250 * 23 + 4 + 4 * 8; // and no friend
    for (const TextPlace& text : textPlaces(OptionExData{}))
        texts.push_back({offset + text.offset, text.width});
    offset += 170;
    for (const TextPlace& text : textPlaces(M71APRSData{}))
        texts.push_back({offset + text.offset, text.width});
    ASSERT_EQ(offset + 145, bytes.size());
    ASSERT_TRUE(open(bytes)) << messenger.told.join('\n').toStdString();

    // A blank before the 00h that ends the text, and bytes that the code page does not give back.
    int opened = 0;
    for (const TextPlace& text : texts) {
        for (const QByteArray& stored : {QByteArray("A "), QByteArray(text.width, '\x81')}) {
            const QByteArray field = stored.left(text.width).leftJustified(text.width, '\0');
            opened += expectKeptOrRefused(QByteArray(bytes).replace(text.offset, text.width, field));
        }
    }
    EXPECT_GT(opened, 0);
}

TEST_F(Damage, CutAndFlippedFilesOpenOrChangeNothing)
{
    CountedFile complete;
    complete.head.OptionData.File_Optimization = 0;
    const struct {
        QByteArray file;
        int first; // of the bytes that hold counts, lengths and indexes
        int count;
        int rounds;
    } samples[] = {
        {framed(handBuiltStream(FirstFileVersion), FirstFileVersion), 0, 400, 60},
        {framed(handBuiltStream(1245), 1245), 0, 500, 60},
        {framed(handBuiltStream(CurrentFileVersion)), 0, 1100, 60},
        {countedSample(), 12579, 70, 60},
        {countedSample(), 12979, 920, 60},
        {pack(complete.head).leftJustified(59413253, '\0'), 59190000, 223000, 1},
    };
    std::mt19937 random(20240229);
    const QString ends = GetLangText(T(111160, "The file ends after %1 bytes, and it should hold %2"));
    for (const auto& [file, first, count, rounds] : samples) {
        ASSERT_TRUE(open(file)) << messenger.told.join("/").toStdString();
        for (int round = 0; round < rounds; ++round) {
            QByteArray damaged = file;
            for (int flips = 1 + random() % 4; flips > 0; --flips)
                damaged[(first + random() % count) % file.size()] ^= static_cast<char>(1 << random() % 8);
            expectKeptOrRefused(damaged);
            if (round % 6 != 0)
                continue;
            // A cut frame that still holds its stream's length says where it ends; any other cut file, and a
            // cut stream in a whole frame, say what they end in.
            const QByteArray cut = file.first(random() % file.size());
            if (file.startsWith('V') && cut.size() >= 9)
                expectRefused(cut, fileError + '\n' + ends.arg(cut.size()).arg(file.size()));
            else
                expectKeptOrRefused(cut);
            if (file.startsWith('V') && cut.size() > 23 && cut.size() < file.size() - 5)
                expectKeptOrRefused(framed(cut.sliced(9), file.mid(1, 4).toInt()));
        }
    }
}

} // namespace
} // namespace radio::test

/*
 * Checks the saved data file byte by byte against bytes worked out by hand. Each section helper
 * fills part of the data set and returns the bytes expected for it, so the helpers must run before
 * the file is saved, and their results are joined in file order. The first test compares section
 * by section, then opens the file into an empty data set and saves it again. The second covers
 * texts and numbers that don't fit their fields.
 */
#include "datafile/file_fixture.h"
#include "datafile/hand_built.h"
#include "model/packed_form.h"
#include "support/data_builders.h"

namespace radio::test {
namespace {

/// Gives a record's numbers the values 1, 2, 3 ... and fills its texts with "A", "B", "C" ..., in declared
/// order, so that each byte of a file tells which field it came from.
class Numberer : public PackedWalker<Numberer> {
public:
    void number(auto& value) { value = ++m_number; }
    void text(auto& field) { field = QString(field.capacity, QChar(m_letter++)); }

private:
    int m_number = 0;
    char16_t m_letter = u'A';
};

// Every call starts a new Numberer, so counting restarts at 1 and "A" for each record. A number
// missing from the expected bytes belongs to a field that isn't stored there.
template <typename Record>
Record& numbered(Record& record)
{
    Numberer{}(record);
    return record;
}

/// The values first to last, each in `width` bytes.
QByteArray run(int first, int last, int width = 1, int factor = 1)
{
    QByteArray bytes;
    for (int value = first; value <= last; ++value)
        bytes += littleEndian(value * factor, width);
    return bytes;
}

QByteArray one(int value, int width = 1)
{
    return littleEndian(value, width);
}

// Frequencies are stored in units of 1/100000: a field numbered 81 becomes 8100000 in four bytes.
QByteArray megahertz(int first, int last)
{
    return run(first, last, 4, 100000);
}

QByteArray letters(char letter, int count)
{
    return QByteArray(count, letter);
}

// Each of these fills some sections and returns the bytes that they must give.

QByteArray signalling(HeadData& head)
{
    Tone5Data& five = numbered(head.Tone5Data);
    // Numbering the whole record also filled these lists, so they are emptied and one last entry
    // is numbered afresh from 1.
    five.InfoCode = {};
    five.Info = {};
    five.InfoEnd = {};
    numbered(five.InfoCode[15]);
    numbered(five.InfoStart);
    numbered(five.Info[99]);
    QByteArray bytes = run(2, 5) + letters('A', 6) + run(6, 16);
    bytes += hex("01 10") + run(1, 3) + letters('A', 13) + letters('B', 16);
    bytes += one(5) + letters('A', 40) + hex("04 06") + one(0);
    // A sparse list is a count followed by entries that each carry their position. Here Info[99]
    // is written as 0x64, counted from one, while EncInfo[15] below is written as 0x0f, counted
    // from zero.
    bytes += hex("01 64") + run(3, 6) + letters('A', 40) + letters('B', 8);

    DTMFData& dtmf = numbered(head.DTMFData);
    dtmf.EncInfo = {};
    // With a zero length only the length byte is written, so no "S" text follows it. The 16
    // EncInfo entries had used 1 to 16 and "A" to "P", which is why the next field holds 17 and
    // "Q".
    dtmf.Kill.Length = 0;
    numbered(dtmf.EncInfo[15]);
    bytes += hex("01 0f 01") + letters('A', 16) + one(17) + letters('Q', 16) + one(18) + letters('R', 16) +
             one(0) + one(20) + letters('T', 16) + run(21, 26) + "UUU" + run(27, 32);

    numbered(head.Tone2Data).Inf = {};
    numbered(head.Tone2Data.Inf[23]);
    // Numbers 3 and 4 are stored times ten, as 30 and 40 in two bytes each.
    return bytes + run(4, 9) + hex("01 18") + run(3, 4, 2, 10) + letters('A', 8);
}

QByteArray firstSettings(HeadData& head)
{
    numbered(head.OptionData).MsgRing = 1;
    head.OptionData.CallRing = 0;
    QByteArray bytes = run(1, 45) + one(1) + run(47, 51) + one(0) + run(53, 56) + letters('A', 14) +
                       letters('C', 8) + run(58, 65) + run(67, 69) + letters('D', 14) + run(72, 74) +
                       one(111) + one(75) + run(78, 80) + megahertz(81, 84) + run(85, 99);

    numbered(head.AlertData);
    bytes += run(1, 6) + one(7, 2) + run(8, 10) + one(11, 2) + run(12, 20) + one(23) + one(24, 4);

    head.OneKeyData.Q_Call[1] = {.Kind = 2, .Call_ID = 300};
    numbered(head.OneKeyData.S_Content[31]);
    numbered(head.OneKeyData.OneKeys[17]);
    // A Q_Call entry of Kind 0 takes a single zero byte; the one that was set gives 02 and then
    // 300 as 2c 01.
    return bytes + hex("00 022c01 00 00  01 1f") + letters('A', 32) + hex("01 11 010203 0400 0506");
}

QByteArray firstLists(DataSet& data)
{
    data.ChannelDadas.clear();
    numbered(data.ChannelDadas.edit(VfoBRow));
    QByteArray bytes = hex("0100 a10f") + megahertz(3, 3) + one(4) + megahertz(5, 5) + run(6, 14) +
                       one(15, 2) + run(16, 17) + run(18, 20, 2) + run(21, 37) + one(39) + letters('A', 16) +
                       run(42, 68);

    data.Person.clear();
    numbered(data.Person.edit(249));
    bytes += hex("01 f9 030000") + letters('A', 16);

    numbered(data.Zones.edit(7));
    // Number 3 falls on the member count, so only members 4, 5 and 6 are written and the unused
    // slots account for the jump to 254. The last field got 277, of which one byte keeps 21.
    bytes += hex("01 07 03") + run(4, 6, 2) + run(254, 255, 2) + letters('A', 16) + one(277 % 256);

    numbered(data.Scans.edit(8)).CHs = 2;
    // The two members are written as pairs drawn from two arrays of 50: 13 in one byte with 63 in
    // two, then 14 with 64.
    bytes +=
        hex("01 08") + letters('A', 16) + run(3, 4) + run(5, 6, 2) + run(7, 11) + hex("02 0d3f00 0e4000");

    numbered(data.CBs.edit(127));
    return bytes + hex("01 7f 03") + "AAA" + letters('B', 15);
}

QByteArray contacts(DataSet& data)
{
    data.Contacts.clear();
    putContact(data, 4, "abc", 1234567).ID = 77;
    data.RX_Contacts.edit(0) = {.Valid = 1, .Call_Type = GroupCall, .Code = AllCallId, .MyFriend = 1};
    ContactData& last = data.RX_Contacts.edit(499999) = {.Valid = 1, .Code = 1, .Ring = 2, .MyFriend = 1};
    // The codes are 1 0 2 0 4 0 8 0, which fill seven bytes, then 16 0 126 0.
    last.Name = u"\x01";
    last.City = u"\x02";
    last.CallSign = u"\x04";
    last.Prov = u"\x08";
    last.Country = u"\x10";
    last.Remarks = u"\x7e";
    // Each block starts with its length in three bytes. After the code come three bytes with the
    // row plus one in the low 20 bits, so the ID of 77 is not stored. Row 499999 gives 0x07a120,
    // and Ring 2 raises that to 0x87a120. Characters take seven bits, lowest first, with a zero
    // code ending each text: "abc" packs to 61 f1 18. The closing list of friends counts rows from
    // zero and leaves out the AllCallId entry.
    return hex("0f0000 87d612 050010 61f1180000000000 00"
               "1e0000 ffffff 010010 000000000000  010000 20a187 01800040002000 10801f00 00"
               "0100 1fa107");
}

QByteArray laterLists(DataSet& data)
{
    numbered(data.PreSMSs.edit(99));
    QByteArray bytes = hex("01 63") + letters('A', 200);

    data.FMDadas.clear();
    numbered(data.FMDadas.edit(FMVfoRow));
    bytes += hex("01 64 03") + one(400, 2);

    // A list ends before its first hole, and one that starts with a hole is empty.
    numbered(data.GCall_List.edit(9)).ContactID[2] = NoMember;
    numbered(data.GCall_List.edit(10)).ContactID[0] = NoMember;
    bytes += hex("01 09") + letters('A', 35) + hex("02 0400 0500");

    data.EMG_Codes.edit(3).Code_N = 0x1234;
    data.AutoRepFreqs[0] = 5.0;
    data.AutoRepFreqs[1] = 0.0005;
    // 5.0 is stored as 500000 in three bytes, while 0.0005 is not written as an entry, so the
    // count stays 1.
    bytes += hex("01 03 3412 ffff  01 00 20a107");

    numbered(data.Tone2_Decodes.edit(15));
    return bytes + hex("01 0f") + run(3, 4, 2, 10) + one(5) + letters('A', 16);
}

QByteArray laterSettings(DataSet& data)
{
    numbered(data.OptToneTipData);
    // Trailing spaces are dropped on saving, leaving "GPS" and a zero byte.
    data.GpsExampleText = u"GPS  ";
    numbered(data.AutoRepFreq);
    QByteArray bytes = run(1, 30, 2) + "GPS" + one(0) + megahertz(1, 4) + run(100, 110);

    data.DTMF_Decodes.clear();
    numbered(data.DTMF_Decodes.edit(2));
    numbered(data.Tone5_Decodes.edit(3));
    bytes += hex("01 02 414141 02") + letters('B', 16);
    bytes += hex("01 03") + letters('A', 7) + run(2, 4) + letters('B', 16);

    numbered(data.OptionExData);
    numbered(data.M71APRSData);
    bytes += one(6) + run(1, 5) + run(7, 54);
    return bytes + run(1, 2) + one(12) + run(3, 11) + run(22, 23) + one(21, 3) + run(13, 20, 2);
}

QByteArray aprs(APRSData& settings)
{
    numbered(settings);
    QByteArray bytes = one(1) + megahertz(2, 2) + run(3, 5) + one(6, 2) + run(7, 18) + letters('A', 6) +
                       one(19) + letters('B', 6) + one(20) + letters('C', 20) + "DE" + letters('F', 60);
    bytes += run(21, 25) + one(35) + one(34, 3) + run(26, 33, 2) + run(36, 46) + one(47, 4) + one(48) +
             run(49, 56, 4) + run(57, 65) + letters('G', 36) + one(66, 4) + run(67, 76);
    for (int filter = 0; filter < 32; ++filter)
        bytes += one(77 + 2 * filter) + letters('H' + filter, 6);
    // Each filter took two numbers, 77 and 78 for the first. The odd ones stand beside the texts
    // above, and the even ones, 78 to 140, follow together here.
    bytes += run(39, 70, 1, 2) + run(141, 142);
    // Eight records of seven numbers start at 161 but are stored field by field: 161, 168, 175 and
    // so on to 210, then 162, 169.
    for (int value = 0; value < 7 * 8; ++value)
        bytes += one(161 + value / 8 + value % 8 * 7);
    return bytes;
}

QByteArray lastLists(DataSet& data)
{
    data.Wander_CHs.clear();
    data.RomaZones.clear();
    numbered(data.Wander_CHs.edit(249));
    numbered(data.RomaZones.edit(63));
    // These three tables are written in full, without count or positions, so every entry has to be
    // numbered.
    data.AESKeys.editAll([](int, auto& key) { numbered(key); });
    data.ZoneBars.editAll([](int, auto& bar) { numbered(bar); });
    data.ARC4Keys.editAll([](int, auto& key) { numbered(key); });
    return hex("0100 f900") + megahertz(2, 3) + run(4, 5) + letters('A', 16) + hex("0100 3f00") +
           letters('A', 16) + run(3, 6) + (letters('A', 64) + run(1, 2)).repeated(255) +
           (run(1, 10) + one(15, 2)).repeated(32) + (one(1) + letters('A', 10)).repeated(255);
}

using StreamBytes = DataFileTest;

TEST_F(StreamBytes, EveryStoredFieldHasItsPlaceAndComesBack)
{
    data.Head.FileHead.Band = 13;
    // The model set here doesn't reach the file, whose head still says DE5VUR2; the band does.
    data.Head.FileHead.Model = u"OTHER";
    // A braced list is evaluated from left to right, so the helpers fill the data in the order of
    // the sections.
    const QByteArrayList sections{fileHead("DE5VUR2", "V100", 13),
                                  signalling(data.Head),
                                  firstSettings(data.Head),
                                  firstLists(data),
                                  contacts(data),
                                  laterLists(data),
                                  laterSettings(data),
                                  aprs(data.APRSData),
                                  lastLists(data)};
    const QByteArray file = saved();
    // The sections begin after nine bytes of framing. Comparing them one at a time shows where a
    // difference starts; the check of the whole file then covers the frame.
    for (qsizetype offset = 9; const QByteArray& section : sections) {
        ASSERT_EQ(file.mid(offset, section.size()), section) << "at " << offset;
        offset += section.size();
    }
    EXPECT_TRUE(file == framed(sections.join()));

    workspace.SetCurAllData(DataSet());
    ASSERT_TRUE(open(file));
    // No ID was set for this entry; opening the file derives it from the row, plus one.
    EXPECT_EQ(data.RX_Contacts[499999].ID, 500000);
    EXPECT_TRUE(saved() == file);
}

TEST_F(StreamBytes, TextsAreCutBetweenCharactersAndOneByteFieldsNeverFail)
{
    setAnsiCodePage(CodePage::SimplifiedChinese);
    // In this code page the text needs 1 + 8 * 2 = 17 bytes for a field of 16. Seven whole
    // characters fit, and the byte left over is zero rather than half a character.
    putRadioID(data, 0, u'a' + QString(8, u'中'), 0x030201);
    data.CBs.edit(0) = {.Valid = 1};
    data.CBs.edit(0).CBName = u"No digits";
    data.Head.OptionData.TOT = -5;
    data.Head.OptionData.Step = 300;
    const QByteArray file = saved();
    EXPECT_TRUE(file.contains(hex("010203 61") + hex("d6d0").repeated(7) + one(0)));

    ASSERT_TRUE(open(file));
    EXPECT_EQ(data.Person[0].Name.text(), u'a' + QString(7, u'中'));
    EXPECT_EQ(data.CBs[0].CBName.text(), "No digits");
    // A negative value is stored as 0, whereas 300 keeps its low byte, 300 - 256 = 44.
    EXPECT_EQ(data.Head.OptionData.TOT, 0);
    EXPECT_EQ(data.Head.OptionData.Step, 44);
}

} // namespace
} // namespace radio::test

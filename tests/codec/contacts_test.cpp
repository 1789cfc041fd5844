/*
 * Checks how the contacts and the contact database are laid out in the radio's memory image, and
 * how they are read back. A test on the fixture fills `data`, calls `encode()` and compares bytes
 * or marked regions; several then poke the image and decode it to see which records survive a
 * damaged field. What `context.objects` selects has to be set before `encode()`. Encoding also
 * moves rows within `data` itself, so expectations written after it refer to the new rows. The
 * sorting test at the end needs no image.
 */
#include "codec_fixture.h"

#include "codec/contact_arrangement.h"

#include <random>

namespace radio::test {
namespace {

using testing::ElementsAre;

class Contacts : public Codec {
protected:
    // Replaces the whole record in `row`, so texts set there earlier are gone; further fields go
    // in through the returned reference.
    ContactData& putRecord(int row, std::int32_t id, CallType type = PrivateCall)
    {
        return data.RX_Contacts.edit(row) = {.ID = row + 1, .Valid = 1, .Call_Type = type, .Code = id};
    }

    /// Records of the greatest length, 99 bytes.
    void putLongRecords(int count)
    {
        // Type, code and flags take 6 bytes and each of the six texts ends in a zero byte: 6 + 4 x
        // 17 + 16 + 9 = 99.
        ContactData longest{.Valid = 1};
        longest.Name = longest.Prov = longest.Country = longest.Remarks = QString(16, u'A');
        longest.City = QString(15, u'B');
        longest.CallSign = QString(8, u'C');
        for (int row = 0; row < count; ++row) {
            longest.ID = longest.Code = row + 1;
            data.RX_Contacts.edit(row) = longest;
        }
    }

    void chooseOnlyTheDatabase() { context.objects = {.contactList = true, .otherData = false}; }
};

TEST_F(Contacts, RecordIndexAndBitmap)
{
    // IDs fall from 2000 to 767 as the rows rise, so an index left in row order would fail below.
    for (int row = 0; row < 1234; ++row)
        putContact(data, row, "G", 2000 - row);
    ContactData& last = putContact(data, 1234, "N", 16777215, AllCall);
    last.Ring = 0x12;
    last.City = u"C";
    last.CallSign = u"S";
    last.Prov = u"P";
    last.Country = u"L";
    last.Remarks = QString(16, u'R');
    encode();
    // A bank holds 1000 contacts of 100 bytes and the next starts 40000h later, so row 1234 lies
    // at 26C0000h + 234 x 100. Ring 12h arrives as 02.
    expectBytes(0x26C5B68, "02 4E 00*17 43 00*15 16777215 02 53 00*8 50 00*16 4C 00*16 52*16 00");
    expectBytes(0x2601348, "D2040000 FFFFFFFF");
    // A clear bit means a used contact. Byte 154 covers rows 1232 to 1239, of which three are
    // used, hence F8.
    expectBytes(0x2640099, "00 F8 FF*1096 00");
    expectBytes(0x4800000, "CF0E0000 D1040000"); // 767 is the lowest ID: 2 x 767h + 1
    // An all call lacks the 1 that a group call adds: 2 x 16777215h = 2CEEE42Ah, followed by row
    // 1234 and a closing entry of FF.
    expectBytes(0x4802690, "2AE4EE2C D2040000 FF*8 00");

    data.Contacts.edit(1234).Ring = 2;
    EXPECT_EQ(decode().Contacts, data.Contacts);
    // Slot 1 of the order list becomes 80000001h, which is no row, and the next poke sets the
    // unused bit of row 2. Each costs one contact: 1235 - 2 = 1233.
    poke(0x2600007, "80");
    poke(0x2640000, "04");
    EXPECT_EQ(decode().Contacts.usedCount(), 1233);
}

TEST_F(Contacts, CompactionTakesTheReferencesAlong)
{
    putContact(data, 2, "Two", 2);
    putContact(data, 9999, "Last", 3);
    putChannel(data, 1, "A").Call_ID = 9999;
    // `G_Count` covers only the first two members, so 9999 in third place must stay as it is
    // although that contact moves.
    putGroupList(data, 0, "L", {2, 0, 9999}).G_Count = 2;
    auto& keys = data.Head.OneKeyData.OneKeys;
    keys[0] = {.CallAttr = 2, .CallList = 3};
    keys[1] = {.CallAttr = 1, .CallList = 3};
    putRecord(70000, 5);

    const DataSet before = data;
    // With `otherData` off the contacts keep their rows, while the record in row 70000 still moves
    // to row 0 and gets ID 1.
    chooseOnlyTheDatabase();
    encode();
    EXPECT_EQ(data.Contacts, before.Contacts);
    EXPECT_EQ(data.RX_Contacts[0], (ContactData{.ID = 1, .Valid = 1, .Code = 5}));
    EXPECT_EQ(data.RX_Contacts.usedCount(), 1);

    // Now the contacts close up as well: row 2 goes to 1 and row 9999 to 2, and what refers to
    // them has to follow.
    context.objects = {};
    encode();
    EXPECT_EQ(data.Contacts[2].Name.text(), "Last");
    EXPECT_EQ(data.Contacts[2].ID, 3);
    EXPECT_EQ(data.Contacts[9999].ID, 10000);
    EXPECT_EQ(data.ChannelDadas[1].Call_ID, 2);
    EXPECT_THAT(members(data.GCall_List[0].ContactID, 3), ElementsAre(1, 0, 9999));
    // `CallList` counts from 1, so row 2 is 3 and becomes 2. The key with `CallAttr` 1 keeps its
    // number.
    EXPECT_EQ(keys[0].CallList, 2);
    EXPECT_EQ(keys[1].CallList, 3);
}

TEST_F(Contacts, DatabaseRecordsArePackedAndHideEqualContactsFromTheIndex)
{
    putContact(data, 0, "Both", 91);
    putContact(data, 1, "Other type", 91, PrivateCall);
    putRecord(0, 1234567).Name = u"中";
    ContactData& second = putRecord(1, 91, GroupCall);
    second.MyFriend = 1;
    second.Ring = 2;
    second.City = u"C";
    second.CallSign = u"S";
    second.Prov = u"P";
    second.Country = u"L";
    second.Remarks = u"R";
    putRecord(2, 92);
    context.objects.contactList = true;
    encode();
    // The first record takes 6 bytes, two for 中 and six end bytes, 14 in all; the second takes 17.
    // They start at 0, 0Eh and 1Fh. `MyFriend` and `Ring` share the byte 12h.
    expectBytes(0x5500000,
                "00 01234567 00 D6D0 00*6  01 00000091 12 00 4300 5300 5000 4C00 5200  00 00000092 00*100");
    // Three records, then the address just past the last one: 5500000h + 2Bh.
    expectBytes(0x4840000, "03000000 2B005005");
    expectBytes(0x4000000, "23010000 0E000000 24010000 1F000000 CE8A4602 00000000 FF*8");
    // Group call 91 is in the database too, so only the private call 91 in row 1 is left here.
    expectBytes(0x4800000, "22010000 01000000 FF*8");
    EXPECT_EQ(marks(0x4000000), "4000000+32 4800000+16 4840000+16 5500000+144");
    EXPECT_EQ(decode().RX_Contacts, data.RX_Contacts);

    // 0A is no pair of decimal digits. It spoils the second record's code, and reading ends there
    // with one record.
    poke(0x5500010, "0A");
    EXPECT_EQ(decode(data).RX_Contacts.usedCount(), 1);
    poke(0x4840003, "FF");
    EXPECT_EQ(decode(data).RX_Contacts.usedCount(), 0);
}

TEST_F(Contacts, DatabaseAndItsIndexContinueInTheNextBank)
{
    chooseOnlyTheDatabase();
    putLongRecords(1011);
    encode();
    // Record 1011 starts at 1010 x 99 = 99990, so 10 of its bytes fit in this bank of 100000 and
    // 89 go to the next.
    expectBytes(0x5500000 + 99990, "00 00001011 00 41*4 00");
    expectBytes(0x5540000, "41*12 00 42*15 00");
    expectBytes(0x4840004, "59005405");
    EXPECT_EQ(marks(), "4000000+8096 4840000+16 5500000+100000 5540000+96");

    putLongRecords(16001);
    encode();
    // An index bank takes 16000 entries of 8 bytes. The offset counts record bytes without the
    // gaps between banks.
    expectBytes(0x4040000, "02C00200 802B1800 FF*8"); // ID 16001 at offset 16000 x 99
    EXPECT_EQ(decode().RX_Contacts, data.RX_Contacts);
}

TEST_F(Contacts, AnIDAboveWhatADataFileKeepsIsRead)
{
    context.objects.contactList = true;
    putContact(data, 0, "C", 1);
    putContact(data, 1, "D", 2);
    for (int row = 0; row < 3; ++row)
        putRecord(row, 100 + row);
    encode();
    // Code of the contact in row 1, set one above the 24-bit maximum of 16777215.
    poke(0x2680064 + 35, "16777216");
    const Address third = 0x5500000 + 2 * 12; // after two records of 12 bytes
    poke(third + 1, "99999999");
    const DataSet read = decode();
    EXPECT_EQ(read.Contacts[1].Code, 16777216);
    EXPECT_EQ(read.RX_Contacts[2].Code, 99999999);
    EXPECT_EQ(read.RX_Contacts.usedCount(), 3);
}

TEST_F(Contacts, DatabaseEndsWithTheImage)
{
    constexpr int Fitting = 173737; // of 99 bytes each, which leaves 37
    chooseOnlyTheDatabase();
    putLongRecords(Fitting);
    // Fills the 37 bytes exactly: 6 + 17 for the name + 4 empty texts + 10 for the remarks.
    ContactData& last = putRecord(Fitting, 1);
    last.Name = QString(16, u'N');
    last.Remarks = QString(9, u'R');
    encode();
    expectBytes(0x4840004, "00000008");
    EXPECT_EQ(marks(0x7FC0000), "7FC0000+100000");

    // The count now claims 16777215 records, so only the end of the image stops the reading.
    poke(0x4840000, "FFFFFF00");
    EXPECT_EQ(decode().RX_Contacts.usedCount(), Fitting + 1);
    // Overwrites the end byte of the last remarks; a record that runs into the image's end is
    // dropped.
    poke(0x7FC0000 + 99999, "52");
    EXPECT_EQ(decode().RX_Contacts.usedCount(), Fitting);

    // One letter more makes 38 bytes where 37 are left.
    data.RX_Contacts.edit(Fitting).City = u"C";
    EXPECT_FALSE(SetCommDataByAll(data, context));
    EXPECT_THAT(messenger.told,
                ElementsAre(GetLangText(T(99005, "The data holds a value that the radio cannot…")) +
                            QString("\nContact Database, row %1: the radio has no room left for it "
                                    "(SetCommDataByContactError)")
                                .arg(Fitting + 1)));
}

TEST_F(Contacts, OnlyALargeDatabaseReportsProgress)
{
    struct Recorder : EncodeProgress {
        void phaseStarted(Phase phase) override
        {
            calls << (phase == Phase::ReadDataToWrite ? "read" : "order");
        }
        void showPercent(int percent) override { calls << QString::number(percent); }
        void phaseDone(Phase) override { calls << "done"; }
        QStringList calls;
    } recorder;
    context.progress = &recorder;
    chooseOnlyTheDatabase();
    fillContactDatabase(data, 3000);
    encode();
    EXPECT_THAT(recorder.calls, testing::IsEmpty());

    // The first record beyond 3000 turns the reports on, for both phases.
    putRecord(3000, 1);
    encode();
    QStringList expected;
    for (const char* phase : {"read", "order"}) {
        expected << phase;
        for (int percent = 1; percent <= 100; ++percent)
            expected << QString::number(percent);
        expected << "done";
    }
    EXPECT_EQ(recorder.calls, expected);
}

TEST(SelectionOrder, IsThatOfThePlainProcedure)
{
    std::mt19937 random(5);
    for (std::uint32_t count = 0; count < 200; ++count) {
        std::vector<codec::SortEntry> entries;
        // At most 13 different keys give many ties, and `i` tells equal entries apart.
        for (std::uint32_t i = 0; i < count; ++i)
            entries.push_back({static_cast<std::int64_t>(random() % (count % 13 + 1)), i});
        std::vector expected = entries;
        // Swapping does not keep ties in order: keys 2a, 2b, 1 become 1, 2b, 2a. A stable sort
        // would therefore fail.
        for (auto position = expected.begin(); position != expected.end(); ++position)
            std::iter_swap(position,
                           std::ranges::min_element(position, expected.end(), {}, &codec::SortEntry::key));
        codec::sortInSelectionOrder(entries);
        ASSERT_EQ(entries, expected) << count;
    }
}

} // namespace
} // namespace radio::test

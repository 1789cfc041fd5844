/*
 * Pins the byte layout of the packed records and the behaviour of the two containers they are
 * built from. Sizes come from packing default records, so a field that is added, dropped or
 * widened changes a number here and, with it, the layout of stored files. One record is then
 * checked byte by byte in both directions, followed by the text and table types on their own.
 */
#include "model/data_set.h"
#include "model/packed_form.h"

#include <gtest/gtest.h>

namespace radio {
namespace {

template <typename... Records>
std::vector<qsizetype> packedSizes()
{
    // The expansion sits in a braced list, which evaluates left to right, so the sizes come out in
    // the order of the template arguments.
    return {pack(Records{}).size()...};
}

TEST(PackedForm, HasTheSizesThatStoredFilesRelyOn)
{
    using Sizes = std::vector<qsizetype>;
    EXPECT_EQ((packedSizes<CHData, OldCHData, PCData, ZoneData, ScanData, CBData, ContactData, GCallData>()),
              (Sizes{221, 214, 37, 612, 298, 52, 109, 297}));
    EXPECT_EQ((packedSizes<PreSMSData, FMData, EMGCodeData, AESKeyData, ARC4KeyData, WanderCHData>()),
              (Sizes{306, 30, 8, 96, 22, 36}));
    EXPECT_EQ((packedSizes<RomaZoneData, ZoneBarsData, RecordData, AuxRecordData>()),
              (Sizes{250, 42, 46, 44}));
    EXPECT_EQ((packedSizes<DTMFDecodeData, Tone2DecodeData, Tone5DecodeData>()), (Sizes{23, 53, 31}));
    EXPECT_EQ((packedSizes<HeadData, FileHead, Tone5Data, DTMFData, Tone2Data, AlertData, OneKeyData>()),
              (Sizes{12579, 14, 8189, 399, 1096, 1149, 1492}));
    EXPECT_EQ((packedSizes<OptionData, OptionExData, OptToneTipData, APRSData, M71APRSData>()),
              (Sizes{240, 170, 120, 725, 145}));
}

TEST(PackedForm, IsLittleEndianWithAnsiTexts)
{
    setAnsiCodePage(936);
    WanderCHData channel{.Valid = 0x0102, .RX_Freq = 1.0, .TX_Freq = -2.0, .CC = 3, .Slot = 1};
    // 1 + 8 × 2 bytes make 17, but the name field has 16: seven of the characters fit in 15 bytes
    // and a zero fills the last one.
    channel.WCName = u"a中文中文中文中文"; // the last character would need bytes 16 and 17
    const QByteArray bytes = QByteArray::fromHex("0201 000000000000F03F 00000000000000C0 03 01"
                                                 "61 D6D0CEC4 D6D0CEC4 D6D0CEC4 D6D0 00");
    EXPECT_EQ(pack(channel), bytes);

    PackedReader reader(bytes);
    WanderCHData read;
    reader(read);
    channel.WCName = u"a中文中文中文中";
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(read, channel);
    // The record used up all 36 bytes, so even one more byte must turn ok() false.
    reader(read.CC);
    EXPECT_FALSE(reader.ok());
}

TEST(FixedText, CutsPadsAndReadsUpToTheFirstNul)
{
    FixedText<6> text;
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ((text = u"abcdefgh").view(), u"abcdef");
    // Padding uses spaces, so view() can't tell a typed trailing space from padding and drops
    // both; leading spaces stay.
    EXPECT_EQ((text = u" ab ").raw(), u" ab   ");
    EXPECT_EQ(text.view(), u" ab");
    // Here a NUL ends the text, and the space in front of it is kept.
    EXPECT_EQ((text = QStringView(u"ab \0cd", 6)).view(), u"ab ");
    // An emoji is two code units, which go or stay together.
    EXPECT_EQ((text = u"abcde\U0001F600").view(), u"abcde");
    EXPECT_EQ((text = u"abcd\U0001F600x").view(), u"abcd\U0001F600");
}

TEST(Table, CopiesShareNothingThatEitherWrites)
{
    Table<ContactData, 1000> table;
    table.edit(999) = {.Valid = 1, .Code = 5};
    Table<ContactData, 1000> copy = table;
    EXPECT_TRUE(copy == table);

    copy.edit(999).Code = 6;
    table.edit(3).Valid = 1;
    EXPECT_EQ(table[999].Code, 5);
    EXPECT_EQ(copy.firstUsed(), 999);
    EXPECT_EQ(table.usedCount(), 2);
    EXPECT_FALSE(copy == table);
    // Rows outside the table on either side give null, as does row 4, which is inside it but
    // unused.
    for (const int row : {-1, 4, 1000})
        EXPECT_EQ(table.used(row), nullptr);
}

} // namespace
} // namespace radio

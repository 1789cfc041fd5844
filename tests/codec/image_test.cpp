/*
 * Checks the memory image itself: its bounds, marked blocks and hex dump, and the way texts pass
 * between it and the data. The first tests poke or mark the image and query it directly, while the
 * text tests go through `encode()` and `decode()`. The information block is read by a function of
 * its own, and the enhanced code text needs no image.
 */
#include "codec_fixture.h"

#include "model/enhanced_code.h"

#include <QRegularExpression>

namespace radio::test {
namespace {

using Image = Codec;

TEST_F(Image, HoldsBytesAcrossPagesAndEndsWithTheRadiosMemory)
{
    poke(0xFFFE, "01 02 03 04");
    // Only 05 and 06 lie below the end at 8000000h; 07 and 08 fall away.
    poke(0x7FFFFFE, "05 06 07 08");
    EXPECT_EQ(image.number({0xFFFE, 4}), 0x04030201u);
    EXPECT_EQ(image.block(0x10000), (Block{3, 4}));
    EXPECT_EQ(image.block(0x7FFFFFD), (Block{0, 5, 6}));
    // Far beyond the end a block reads as zeros.
    EXPECT_EQ(image.block(0xFFFFFFF8), Block{});
}

TEST_F(Image, MarksEveryBlockThatARegionTouches)
{
    // Blocks are 16 bytes. 1Fh with length 2 touches two of them, an empty region none, and a
    // region past the end counts only as far as the memory goes: 2 + 2 + 1 = 5.
    for (const Region region :
         {Region{0x1F, 2}, {0x3F0, 0x20}, {0x900, 0}, {0x7FFFFF0, 100}, {0x8000000, 16}})
        image.mark(region);
    EXPECT_EQ(marks(), "10+32 3F0+32 7FFFFF0+16");
    EXPECT_EQ(image.marked().count(), 5);
    // The search starts at the address given, so the block at 10h, which began before 11h, is
    // passed over.
    EXPECT_EQ(image.marked().next(0x11), 0x20u);
}

TEST_F(Image, DumpsALinePerBlockAndHidesSecrets)
{
    poke(0x1E, "0A BC 01");
    poke(0x250061F, "41 31 32");
    // Lines break where the address is a multiple of 16, not after 16 bytes from the start.
    EXPECT_EQ(HexDumpCommData(image, {0x1E, 4}), "0A BC\r\n01 00");
    EXPECT_EQ(HexDumpCommData(image, {0x250061F, 3}), "41\r\n** **");
    // First and last addresses of the hidden ranges; the second list holds direct neighbours, so a
    // limit that is off by one shows up.
    for (const Address secret :
         {0x2FA0020, 0x2FA002F, 0x24C1700, 0x24C173F, 0x24C1800, 0x24C1CFF, 0x25C1000, 0x25C5FEF})
        EXPECT_TRUE(memory::isSecret(secret)) << std::hex << secret;
    for (const Address open : {0x2FA0030, 0x2500630, 0x24C1740, 0x24C1D00, 0x25C0FFF, 0x25C5FF0})
        EXPECT_FALSE(memory::isSecret(open)) << std::hex << open;
}

TEST_F(Image, NamesAreInCodePage936AndAreCutBetweenCharacters)
{
    // 17 bytes in code page 936. Only 15 are written, as a 16th would be the first half of 文.
    putRadioID(data, 0, "A中文中文中文中文", 1);
    encode();
    expectBytes(0x2580005, "41 D6D0CEC4*3 D6D0 00 00");
    EXPECT_EQ(decode().Person[0].Name.text(), "A中文中文中文中");

    // Nor does a cut leave a blank at the end, which a read would drop.
    putRadioID(data, 1, "ABCDEFGHIJKLMN 中", 1);
    data.Head.OneKeyData.S_Content[0] = {.Valid = 1, .ID = 1};
    data.Head.OneKeyData.S_Content[0].Content = QString(30, u'S') + " T";
    encode();
    expectBytes(0x2580025, "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 00 00 00");
    expectBytes(0x25C0100, "53*30 00 00");
}

TEST_F(Image, TextsLoseTheBlanksBeforeTheirEndByte)
{
    // Each table needs one valid entry, otherwise the text poked into it would not be read.
    putChannel(data, 0, "C");
    putRadioID(data, 0, "R", 1);
    putZone(data, 0, "Z", {0});
    putContact(data, 0, "C", 1);
    putGroupList(data, 0, "G", {0});
    putMessage(data, 0, "M");
    putRoamingChannel(data, 0, "R");
    putRoamingZone(data, 0, "R", {0});
    CBData& entry = data.CBs.edit(0);
    entry.Valid = entry.Num = 1;
    entry.CallID = u"1";
    data.DTMF_Decodes.edit(0).Valid = data.Tone5_Decodes.edit(0).Valid = 1;
    encode();
    using D = const DataSet&;
    const std::vector<std::pair<Address, QString (*)(D)>> texts{
        {0x800023, [](D d) { return d.ChannelDadas[0].Name.text(); }},
        {0x2580005, [](D d) { return d.Person[0].Name.text(); }},
        {0x2540000, [](D d) { return d.Zones[0].ZoneName.text(); }},
        {0x2680001, [](D d) { return d.Contacts[0].Name.text(); }},
        {0x2680013, [](D d) { return d.Contacts[0].City.text(); }},
        {0x2980100, [](D d) { return d.GCall_List[0].G_Name.text(); }},
        {0x2140000, [](D d) { return d.PreSMSs[0].Context.text(); }},
        {0x104000A, [](D d) { return d.Wander_CHs[0].WCName.text(); }},
        {0x1043040, [](D d) { return d.RomaZones[0].Name.text(); }},
        {0x2940008, [](D d) { return d.CBs[0].CBName.text(); }},
        {0x24C3004, [](D d) { return d.DTMF_Decodes[0].Name.text(); }},
        {0x24C500B, [](D d) { return d.Tone5_Decodes[0].ToneShow.text(); }},
        {0x24C1441, [](D d) { return d.Head.AlertData.AlarmContact.Name.text(); }},
    };
    // "Bob" with two blanks, the end byte and an FF behind it that must not become part of the
    // text.
    for (const auto& [address, text] : texts)
        poke(address, "42 6F 62 20 20 00 FF");
    // The texts have to come from the image, so the data is replaced before it is encoded again.
    data = decode();
    encode();
    for (const auto& [address, text] : texts) {
        EXPECT_EQ(text(data), "Bob") << std::hex << address;
        expectBytes(address, "42 6F 62 00 00 00");
    }
}

TEST_F(Image, InformationBlockGivesItsTexts)
{
    // The sixteen 1s fill 2FA0030h to 2FA003Fh with no end byte, so the serial number must stop at
    // its field's length, before the 2.
    poke(0x2FA002C, "55 FF 53 41 31*16 32 00");
    poke(0x2FA0050, "33*16 34 FF 20 00");
    for (const Address field : {0x2FA0070, 0x2FA0080, 0x2FA0090, 0x2FA00A0})
        poke(field, QString::number(0x41 + field / 16 % 16, 16));
    // One byte more than the 80 that are read.
    poke(0x2FA00B0, "E9*81");
    EMGData info{.RadioType = "kept"};
    GetEmbeddedInfo(image, info);
    EXPECT_EQ((QStringList{info.RadioType, info.AreaCode, info.SerialNumber.text(), info.ProductedDate.text(),
                           info.ManufactureCode.text(), info.MaintainedDate.text(), info.DealerCode.text(),
                           info.StockDate.text(), info.SellDate.text(), info.Seller.text(),
                           info.Maintained.text()}),
              (QStringList{"kept", "U", QString(16, u'1'), "2", "33333333", "4ÿ", "H", "I", "J", "K",
                           QString(80, u'é')}));
}

TEST(EnhancedCodeText, IsThirtyDigitsThatChangeEverySecond)
{
    const QString text = MakeEnhancedCodeText(0x1234, 7);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{30}$").match(text).hasMatch());
    // Either argument changed by one has to give another text.
    EXPECT_NE(MakeEnhancedCodeText(0x1234, 8), text);
    EXPECT_NE(MakeEnhancedCodeText(0x1235, 7), text);
}

} // namespace
} // namespace radio::test

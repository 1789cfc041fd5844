/*
 * Checks how the lists of a data set become radio memory and come back. A typical test fills rows
 * of `data`, calls encode(), compares image bytes at fixed addresses, then alters some with poke()
 * and checks what decode() makes of odd values. Order matters: a poke changes the image that the
 * last encode left, so a later encode replaces it. In the hex strings, `FF*5` stands for five
 * bytes FF. High row numbers are used so that the expected addresses also pin the size of an entry
 * and the place of its bit in a bitmap.
 */
#include "codec_fixture.h"
#include "model/lookups.h"

namespace radio::test {
namespace {

using Lists = Codec;
using testing::ElementsAre;

TEST_F(Lists, ChannelSlot)
{
    // Row 129 lies in the second bank of 128 channels: 0x800000 + 0x40000 + 1 * 0x40 = 0x840040.
    CHData& c = data.ChannelDadas.edit(129) = {.ID = 7,
                                               .Valid = 2,
                                               .RX_Fre = 146.525,
                                               .Dup = 2,
                                               .Offset_Fre = 0.6,
                                               .Type = 1,
                                               .Power = 3,
                                               .Dec_Type = 1,
                                               .Dec_DCS = 0x213,
                                               .Enc_Type = 2,
                                               .Enc_DCS = 0x114,
                                               .Define_CTCSS = 2511,
                                               .Call_ID = 9999,
                                               .Ptt_ID = 3,
                                               .RepLock = 2,
                                               .SQLCON = 4,
                                               .GroupID = 250,
                                               .RPGA = 1,
                                               .Slot = 1,
                                               .TDMA = 2,
                                               .R2ToneDecGroup = 16,
                                               .ScanList = {1, 2, 3, 4, 5, 6, 7, 255},
                                               .simplex = 1,
                                               .AprsUpDateKind = 2,
                                               .AnaAprsUpDate = 1};
    c.Name = u"0123456789ABCDEF";
    // Consecutive values from 0x41 make swapped bytes visible: Enc_CTCSS is 41, Dec_CTCSS 42, and
    // ARC4, the last, 4D.
    countUp(0x41, c.Enc_CTCSS, c.Dec_CTCSS, c.AES_Key, c.Own_ID, c.RPGRCODE_2T, c.RPGRCODE_5T, c.DTMFCode,
            c.CC, c.EMG_Key, c.DtmfOwnId, c.R5toneOwnId, c.DigiAprsUpNum, c.ARC4);
    encode();
    // Frequencies are decimal digits in steps of 10 Hz (146.525 gives 14652500), while 16-bit and
    // 32-bit numbers go low byte first (2511 = 0x09CF gives CF09). One-based fields are sent less
    // one: R2ToneDecGroup 16 as 0F, GroupID 250 as F9.
    expectBytes(
        0x840040,
        "14652500 00060000 8D 09 41 42 1401 1302 CF09 0F 43 0F270000 44 43 12 02 F9 45 46 47 48 09 49 "
        "30313233343536373839414243444546 00 4A 4B 01020304050607FF 4C 06");
    // ARC4 does not fit the 64-byte slot and goes to a second one, 0x2000 further on.
    expectBytes(0x842040, "4D 00*63");
    // Used bits are counted from the low bit: 129 = 16 * 8 + 1, so byte 16 holds 02.
    expectBytes(0x24C1510, "02");
    // Rows 4000 and 4001, the VFOs, have the two low bits of byte 500, set here although the test
    // fills neither row.
    expectBytes(0x24C16F4, "03");

    // These fields do not come back as they were set: Valid 2 returns as 1, for the radio keeps a
    // single used bit, and the others are filled in by the read. Starting from an emptied row
    // shows that nothing is carried over from `data`.
    CHData expected = data.ChannelDadas[129];
    expected.ID = 130;
    expected.Valid = 1;
    expected.Call_ID_Index = 9999;
    expected.Reserve2 = -1;
    expected.DmrMode = 3;
    DataSet before = newDataSet();
    before.ChannelDadas.edit(129) = {};
    EXPECT_EQ(decode(before).ChannelDadas[129], expected);
}

TEST_F(Lists, AChannelSendsItsScanListSlotsAsStored)
{
    encode();
    for (const Address channel : {0x800000, 0x800040, 0xFC0800, 0xFC0840}) // channels 1 and 2, the VFOs
        expectBytes(channel + 54, "FF*8");

    data.Scans.edit(0).Valid = 1; // used, with a blank name
    useScanList(2);
    // Slots hold zero-based list rows, and 255 is an empty slot. Holes, repeats, unused lists and
    // rows such as 250 must pass unchanged and in order.
    const std::pair<ChScanListSlots, const char*> cases[] = {
        {{0, 9, 0, 255, 255, 255, 255, 255}, "00 09 00 FF*5"}, // list 10 unused, list 1 twice
        {{255, 2, 255, 0, 2, 250, 7, 3}, "FF 02 FF 00 02 FA 07 03"},
    };
    for (const auto& [stored, sent] : cases) {
        data.ChannelDadas.edit(0).ScanList = stored;
        encode();
        expectBytes(0x800036, sent);
    }
}

TEST_F(Lists, EachChannelFlagHasItsOwnBit)
{
    const auto check = [&](auto flag, Address offset, const char* byte) {
        // Assigning a fresh entry clears the flag of the previous call, so the expected byte holds
        // one bit alone.
        CHData& channel = data.ChannelDadas.edit(0) = {.Valid = 1};
        channel.*flag = 1;
        encode();
        expectBytes(0x800000 + offset, byte);
        EXPECT_EQ(decode().ChannelDadas[0].*flag, 1) << offset << " " << byte;
    };
    check(&CHData::WN, 8, "10");
    check(&CHData::Invert, 9, "10");
    check(&CHData::OVIE, 9, "20");
    check(&CHData::OacsuSet, 9, "40");
    check(&CHData::TalkAround, 9, "80");
    check(&CHData::link_measure, 27, "01");
    check(&CHData::DigiAprsUpDate, 27, "04");
    check(&CHData::mul_emg, 27, "08");
    check(&CHData::random_emg, 27, "10");
    check(&CHData::DataAckDis, 27, "20");
    check(&CHData::ex_emg_kind, 27, "40");
    check(&CHData::TRUNK, 33, "10");
    check(&CHData::BS_Mode, 33, "20");
    check(&CHData::EMG_Kind, 33, "40");
    check(&CHData::Alone, 33, "80");
    check(&CHData::DigiAprsUpDate1, 63, "10");
    check(&CHData::aprs_rec, 63, "20");
    check(&CHData::AnaAprsMute, 63, "40");
}

TEST_F(Lists, OddChannelSlotsAreRepairedOrSkipped)
{
    putChannel(data, 0, "Channel 1");
    putChannel(data, 1, "").DmrMode = 2;
    putChannel(data, 2, "Erased");
    putChannel(data, 3, "Far").Call_ID = 9999;
    putChannel(data, 4, "Beyond");
    data.ChannelDadas.edit(VfoARow).Name = u"Mine";
    encode();
    // R2ToneDecGroup 0 means none and, being sent less one, wraps to FF.
    expectBytes(0x800012, "FF");
    expectBytes(0x8000D4, "0F270000");
    // Starts at byte 18 of channel 2. Group 10h would be 17, the contact row has its top bit set,
    // and GroupID FA would be 251; each is out of range and reads as none, while the slot bit in
    // 07 survives.
    poke(0x800052, "10 00 01000080 00 00 00 00 FA 00 00 00 00 07");
    poke(0x800114, "10270000"); // contact row 10,000: beyond the list
    // E is no decimal digit, so the offset of channel 3 cannot be read and the whole row counts as
    // unused.
    poke(0x800084, "1E000000");
    // Clearing the used bits must not remove VFO A: a VFO is judged by its contents, and only the
    // erased slot of VFO B reads as unused.
    poke(0x24C16F4, "00");
    // The bytes at the name's place in VFO A spell "X"; the read ignores them and keeps "Mine"
    // from the data set passed in.
    poke(0xFC0823, "58 00");
    poke(0xFC0840, "FF*64");

    const auto channels = decode(data).ChannelDadas;
    const CHData& odd = channels[1];
    EXPECT_EQ(odd.Name.text(), "Channel 2");
    EXPECT_THAT((std::array<int, 6>{odd.R2ToneDecGroup, odd.Call_ID, odd.Call_ID_Index, odd.GroupID, odd.Slot,
                                    odd.DmrMode}),
                ElementsAre(0, 0, -1, 0, 1, 2));
    EXPECT_THAT((std::array{channels[3].Call_ID, channels[3].Call_ID_Index, channels[4].Call_ID,
                            channels[4].Call_ID_Index}),
                ElementsAre(9999, 9999, 0, -1));
    EXPECT_FALSE(channels.used(2));
    EXPECT_TRUE(channels.used(VfoARow));
    EXPECT_EQ(channels[VfoARow].Name.text(), "Mine");
    EXPECT_FALSE(channels.used(VfoBRow));
}

TEST_F(Lists, RadioID)
{
    putRadioID(data, 9, "Me", 1234567).CC = 5;
    encode();
    // The ID is eight decimal digits, high byte first, followed by CC and the name; an entry takes
    // 32 bytes.
    expectBytes(0x2580120, "01234567 05 4D65 00*25");
    expectBytes(0x24C1321, "02");
    EXPECT_EQ(decode().Person, data.Person);
}

TEST_F(Lists, ZoneKeepsItsCurrentChannelsAsPositions)
{
    putZone(data, 0, "Emptied later", {0});
    putZone(data, 1, "Z", {3999, 12, 300}).CurWorkCH = 12;
    // ZoneHide goes into one bit even for an unused zone, so 3 comes back as 1.
    data.Zones.edit(8).ZoneHide = 3;
    encode();
    expectBytes(0x1000200, "9F0F 0C00 2C01 FF*506");
    expectBytes(0x2540020, "5A 00*31");
    // Channel 12 is the second member, hence position 1; the other current channel, 300, is at
    // position 2.
    expectBytes(0x2500102, "0100 0000");
    expectBytes(0x2500302, "0200 0000");
    expectBytes(0x24C1300, "03 00");
    expectBytes(0x24C1360, "00 01");
    const ZoneData zone = decode().Zones[1];
    EXPECT_THAT(members(zone.CH_Index, zone.CHs), ElementsAre(3999, 12, 300));
    EXPECT_EQ(zone.CurWorkCH, 12);
    EXPECT_EQ(zone.CurWorkCH_Sub, 300);

    poke(0x1000000, "FFFF");
    // The second member now repeats 3999 and the third is 4000, the first row that is no ordinary
    // channel, so one member is left.
    poke(0x1000202, "9F0F A00F");
    poke(0x2540020, "FF");
    poke(0x2500102, "0500");
    poke(0x2500302, "FFFF");
    const auto zones = decode().Zones;
    EXPECT_FALSE(zones.used(0));
    EXPECT_EQ(zones[1].CHs, 1) << "ends at 4000, and the repeated member goes";
    EXPECT_EQ(zones[1].ZoneName.text(), "Zone 1");
    EXPECT_EQ(zones[1].CurWorkCH, 5);
    EXPECT_EQ(zones[1].CurWorkCH_Sub, 0);
    EXPECT_EQ(zones[8].ZoneHide, 1);
}

TEST_F(Lists, ScanList)
{
    ScanData& list = putScanList(data, 17, "S", {0, 300});
    list.Zone_Index = {0, 4};
    list.ScanSet = {1, 2, 0, 4001, 3, 4, 5, 6, 7};
    encode();
    // The ScanSet values do not go out in array order: the fifth, 3, follows the ninth. The third
    // and fourth are channel numbers sent less one, so 0 gives FFFF and 4001 gives A00F. Then come
    // the name, 50 channel rows of two bytes and 50 zone rows of one byte, which pair up by
    // position.
    expectBytes(0x10C0200, "01 02 FFFF A00F 0400 0500 0600 0700 03 53 00*16 0000 2C01 FF*96 00 04 FF*48 00");
    expectBytes(0x24C1342, "02");
    const ScanData read = decode().Scans[17];
    EXPECT_EQ(read.ScanSet, data.Scans[17].ScanSet);
    EXPECT_THAT(members(read.Zone_Index, read.CHs), ElementsAre(0, 4));

    poke(0x10C020F, "00");
    EXPECT_THAT(decode().Scans[17].Name.text().toStdString(), testing::StartsWith("Scan List "));
    // A first member of 4000 ends the list at once, and a scan list without members reads as
    // unused.
    poke(0x10C0220, "A00F");
    EXPECT_FALSE(decode().Scans.used(17));
}

TEST_F(Lists, GroupListEndsAtItsFirstHole)
{
    putGroupList(data, 2, QString(35, u'G'), {5, 9999, -1, 9});
    putGroupList(data, 3, "Holes", {-1});
    encode();
    // The -1 ends the list, so contact row 9 behind it is not sent. The unused part of the 64
    // places is filled with FF.
    expectBytes(0x2980400, "05000000 0F270000 FF*248 47*35 00");
    // Bits 2 and 3 stand for lists 3 and 4; the second of them starts with a hole and must not be
    // marked as used.
    EXPECT_EQ(image.byte(0x25C0B10) & 0x0C, 0x04);
    EXPECT_EQ(data.GCall_List[2].G_Count, 2);
    EXPECT_FALSE(data.GCall_List.used(3));

    poke(0x2980404, "10270000");
    const GCallData read = decode().GCall_List[2];
    EXPECT_THAT(members(read.ContactID, read.G_Count), ElementsAre(5));
    EXPECT_EQ(read.G_Name, data.GCall_List[2].G_Name);
}

TEST_F(Lists, AddressBookIsCompactedAndAnEntryWithoutCodeSentAsItIs)
{
    putAddress(data, 0, u"123", "N");
    putAddress(data, 2, u"12345678901234", "N");
    putAddress(data, 127, u"", "N"); // what a read gives back: no digits, and a length of 0
    encode();
    EXPECT_THAT(messenger.told, testing::IsEmpty());
    // Each 24-byte entry has seven bytes of digits, a digit count and a name. An odd number of
    // digits gets a leading zero, so 123 becomes 0123 with count 3.
    expectBytes(0x2940000, "0123 00*5 03 4E 00*15 12345678901234 0E 4E 00*15 00*7 00 4E");
    expectBytes(0x2900000, "00 01 02 FF*125");
    expectBytes(0x2900100, "00 00 00 FF*125");
    EXPECT_EQ(data.CBs[1].ID, 2);

    // The order table is swapped, so the second stored entry reads first. Its count of 32 is cut
    // to the 14 digits that fit, and the third entry's erased count reads as 0.
    poke(0x2900000, "01 00");
    poke(0x294001F, "20");
    poke(0x2940037, "FF");
    const auto book = decode().CBs;
    EXPECT_EQ(book[0].CallID.text(), "12345678901234");
    EXPECT_EQ(book[0].Num, 14);
    EXPECT_EQ(book[1].CallID.text(), "123");
    EXPECT_EQ(book[2].Num, 0);

    // A radio may hold the digits A to F; a write sends them back as they were read.
    poke(0x2940000, "0A BC DE F0");
    // With a count of 3, only 0ABC is used and DE F0 is dropped. The entries go out in the order
    // they were read, so this one moves to the second place.
    data = decode();
    EXPECT_EQ(data.CBs[1].CallID.text(), "ABC");
    encode();
    EXPECT_THAT(messenger.told, testing::IsEmpty());
    expectBytes(0x2940000, "12345678901234 0E");
    expectBytes(0x2940018, "0ABC 00*5 03");
    expectBytes(0x2940030, "00*7 00");
}

TEST_F(Lists, MessagesFormAChainThatHotKeysFollow)
{
    // Leaves rows 2, 5 and 9 as the only messages, so that the chain is known.
    data.PreSMSs.editAll([](int, PreSMSData& message) { message.Valid = 0; });
    putMessage(data, 2, "A");
    putMessage(data, 5, "B");
    PreSMSData& last = putMessage(data, 9, QString(200, u'C'));
    last.SendType = 2;
    last.Number = 12345;
    auto& keys = data.Head.OneKeyData.OneKeys;
    keys[0] = {.CallKind = HotKeyMessage, .Content_ID = 10};
    keys[1] = {.CallKind = HotKeyMessage, .Content_ID = 6};
    encode();
    expectBytes(0x1640880, "02");
    // Here 00 marks a used slot and FF a free one, unlike the bitmaps of the other lists.
    expectBytes(0x1640800, "FF FF 00 FF FF 00 FF FF FF 00 FF*90 00*28");
    // Slot 2 names 5 as the next message and 2 as its text; in slot 9, FF ends the chain.
    expectBytes(0x1640020, "0000 05 02");
    expectBytes(0x1640090, "0000 FF 09 000000 02 00000000 00012345");
    expectBytes(0x2180100, "43*200 00");

    // The chain now runs 9, 2 and back to 9, where the read must stop instead of looping. Messages
    // are numbered in chain order, so the key for slot 9 now points to message 1, and the key for
    // slot 5, which the chain no longer reaches, to 0.
    poke(0x1640880, "09");
    poke(0x1640092, "02");
    poke(0x1640022, "09 05"); // back to the first, and with the text of another slot
    const DataSet read = decode();
    EXPECT_EQ(read.PreSMSs.usedCount(), 2);
    EXPECT_EQ(read.PreSMSs[0].Context.text(), QString(200, u'C'));
    EXPECT_EQ(read.PreSMSs[0].Number, 12345);
    EXPECT_EQ(read.PreSMSs[1].Context.text(), "B");
    EXPECT_EQ(read.Head.OneKeyData.OneKeys[0].Content_ID, 1);
    EXPECT_EQ(read.Head.OneKeyData.OneKeys[1].Content_ID, 0);
}

TEST_F(Lists, FMChannels)
{
    // Has a scan flag but is not valid, so neither its used bit nor its scan bit may be sent: the
    // bitmaps below show rows 98 and 99 as 0C and row 99 alone as 08.
    data.FMDadas.edit(97) = {.ID = 98, .Scan = 1};
    data.FMDadas.edit(98) = {.ID = 99, .Valid = 1, .RxFre = 87.55};
    data.FMDadas.edit(99) = {.ID = 100, .Valid = 1, .Scan = 1, .RxFre = 108};
    data.FMDadas.edit(FMVfoRow).RxFre = 99.9;
    encode();
    expectBytes(0x2480188, "00875500 01080000");
    expectBytes(0x2480200, "00999000");
    expectBytes(0x248021C, "0C 000000");
    expectBytes(0x248022C, "08 000000");
    EXPECT_EQ(decode().FMDadas[99], data.FMDadas[99]);

    poke(0x2480200, "FF*3");
    EXPECT_FALSE(decode().FMDadas.used(FMVfoRow));
}

TEST_F(Lists, Roaming)
{
    WanderCHData& channel = putRoamingChannel(data, 9, "R", 438.5);
    countUp(1, channel.Slot, channel.CC);
    putRoamingZone(data, 63, "Z", {4, 0, 249});
    encode();
    expectBytes(0x1040120, "43850000 43350000 02 01 52 00*21");
    expectBytes(0x1042001, "02");
    expectBytes(0x1044F80, "04 00 F9 FF*61 5A 00*63");
    expectBytes(0x1042087, "80");
    EXPECT_EQ(decode().Wander_CHs[9], data.Wander_CHs[9]);

    // An erased second frequency makes the channel unused. In the zone, FA is 250, one past the
    // last row, and ends the members after the first.
    poke(0x1040124, "FF");
    poke(0x1044F81, "FA");
    const DataSet read = decode(data);
    EXPECT_FALSE(read.Wander_CHs.used(9));
    EXPECT_EQ(read.RomaZones[63].RomaCH_Count, 1);
}

TEST_F(Lists, RepeaterOffsetsAndZoneBars)
{
    data.AutoRepFreqs[249] = 5;
    data.ZoneBars.edit(31) = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, {}, 70000};
    encode();
    // 5 MHz is 500,000 steps of 10 Hz, 0x0007A120, low byte first.
    expectBytes(0x24C23E0, "00000000 20A10700");
    expectBytes(0x25043E0, "0102030405060708090A 0000 70110100 00*16");

    // An offset without its top bit is none below 0.001 MHz and above 260 MHz.
    poke(0x24C2000, "20A10780 63000000 64000000 FFFFFF00 81BA8C01");
    poke(0x25043EC, "FFFF0000");
    // An erased entry reads as a new one's radius, not as a radius of 2^32 - 1 or -1 m.
    poke(0x2504000, "FFFFFFFFFFFFFFFFFFFF FFFF FFFFFFFF");
    const DataSet read = decode();
    EXPECT_THAT(std::vector(read.AutoRepFreqs.begin(), read.AutoRepFreqs.begin() + 5),
                ElementsAre(5, 0, 0.001, 167.77215, 0));
    EXPECT_EQ(read.ZoneBars[31].Radius, 65535);
    EXPECT_EQ(read.ZoneBars[0].Radius, 0);
    EXPECT_EQ(read.ZoneBars[0].OnOff, 255);
}

TEST_F(Lists, PrivacyCodesAreHighByteFirstAndMixedWithThePrivacyValue)
{
    context.privacyValue = 0x0FF0;
    data.EMG_Codes.edit(31) = {0x1234, 0xABCD};
    encode();
    expectBytes(0x24C173E, "1234");
    // 0xABCD XOR 0x0FF0 is 0xA43D. The first code, 1234, is sent without the mixing.
    expectBytes(0x24C1CD8, "00*16 A43D 00*22");
    EXPECT_EQ(decode().EMG_Codes, data.EMG_Codes);
}

TEST_F(Lists, Keys)
{
    struct Case {
        QString key;
        int num;
        QString bytes;
        QString read;
    };
    const QString zeros(59, u'0');
    // Bytes are filled from the left, and a last odd digit gets a byte of its own: 01345 gives 01
    // 34 05. On reading, `num` says how many digits to show, but no nonzero digit may get lost: 12
    // 34 50 with 5 gives six digits, and a key whose digits stand at its end comes back whole. A
    // count of 255 is limited to 64 digits, and 0 gives an empty text.
    for (const Case& c :
         {Case{QString(64, u'a'), 64, "AA*32", QString(64, u'A')},
          Case{zeros + "12345", 5, "00*29 012345", zeros + "12345"},
          Case{"12345" + zeros, 5, "123450 00*29", "123450"}, Case{" 01345", 5, "013405 00*29", "01345"},
          Case{"12", 0, "12 00*31", ""}, Case{"12", 255, "12 00*31", "12000" + zeros}}) {
        AESKeyData& key = data.AESKeys.edit(254);
        key.id = 7;
        key.aeskey = c.key;
        key.num = c.num;
        encode();
        expectBytes(0x25C4F80, QString("07 %1 00 %2 00*29").arg(c.bytes).arg(c.num, 2, 16, QChar(u'0')));
        const AESKeyData read = decode().AESKeys[254];
        EXPECT_EQ(read.aeskey.text(), c.read);
        EXPECT_EQ(read.num, c.num);
    }

    data.ARC4Keys.edit(253).arc4key = u"B";
    data.ARC4Keys.edit(254).id = 9;
    data.ARC4Keys.edit(254).arc4key = u"0123456789";
    encode();
    // An ARC4 entry stores no digit count, so a short key comes back with all ten digits: B is
    // sent as 0B and four zero bytes.
    expectBytes(0x25C5FD0, "00 0B 00*14 09 0123456789 00*10");
    EXPECT_EQ(decode().ARC4Keys[253].arc4key.text(), "0B00000000");
}

} // namespace
} // namespace radio::test

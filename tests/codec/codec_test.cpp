/*
 * Checks the translation between a data set and the radio's memory image in both directions.
 * SetCommDataByAll() turns data into marked blocks and GetAllFromCommData() turns an image back
 * into data; the tests compare round trips, the marked areas, and the messages given when a value
 * or a record is refused. Refusals are read from messenger.told, which has to be emptied between
 * steps that count messages. Bad input to a read is made by encoding valid data first and then
 * changing bytes of the image. The last test also takes the data through a saved file.
 */
#include "codec_fixture.h"

#include "datafile/data_file.h"
#include "support/program_folders.h"

#include <random>

namespace radio::test {
namespace {

using testing::ElementsAre;

TEST_F(Codec, AFullDataSetComesBackEqual)
{
    data = fullDataSet();
    fillTheRest(data);
    context.objects.contactList = true;
    context.privacyValue = 0x5A5A;
    encode();

    // Only what is marked reaches the radio.
    MemoryImage radio;
    // Copying just the marked blocks drops bytes that were encoded without being marked, so a
    // missing mark shows as a difference below.
    for (auto block = image.marked().next(0); block; block = image.marked().next(*block + BlockSize))
        radio.write(*block, image.block(*block));
    image = radio;

    // The radio does not carry all fields of a channel, so the read starts from default ones.
    DataSet before = newDataSet();
    // All channel rows start out filled, so a row that the image leaves unused has to be cleared
    // by the read and not just skipped.
    for (int row = 0; row < ChannelCount; ++row)
        putChannel(before, row, "Old", 145);
    const DataSet read = decode(before);
    // For these fields the expected data takes what the read produces: the index follows Call_ID,
    // Reserve2 is -1, and DmrMode is 0 for simplex and 1 otherwise.
    data.ChannelDadas.editUsed([&](CHData& channel) {
        channel.Call_ID_Index = channel.Call_ID;
        channel.Reserve2 = -1;
        channel.DmrMode = channel.simplex ? 0 : 1;
    });
    // Compares to a list of booleans, so that a failure prints which entry is false and not two
    // whole tables.
    const auto tables = [&](auto... table) {
        EXPECT_THAT(std::vector{(read.*table == data.*table)...}, testing::Each(true));
    };
    using D = DataSet;
    tables(&D::ChannelDadas, &D::Person, &D::Zones, &D::Scans, &D::CBs, &D::Contacts, &D::RX_Contacts,
           &D::GCall_List, &D::PreSMSs, &D::FMDadas, &D::Wander_CHs, &D::RomaZones, &D::ZoneBars,
           &D::EMG_Codes, &D::AESKeys, &D::ARC4Keys, &D::DTMF_Decodes, &D::Tone2_Decodes, &D::Tone5_Decodes,
           &D::AutoRepFreqs, &D::AutoRepFreq, &D::APRSData, &D::OptionExData, &D::OptToneTipData);
    EXPECT_EQ(read.Head.OptionData, data.Head.OptionData);
    EXPECT_THAT(messenger.told, testing::IsEmpty());
}

TEST_F(Codec, MarksTheFixedAreasAndTheUsedRecordsOnly)
{
    // An empty set instead of the fixture's new one, so that the marks come from the records put
    // below and from the fixed areas.
    data = {};
    putChannel(data, 129, "C");
    putChannel(data, VfoBRow, "V");
    putRadioID(data, 3, "R", 1);
    putZone(data, 3, "Z", {129});
    putScanList(data, 17, "S", {129});
    putGroupList(data, 3, "G", {0});
    putContact(data, 0, "C", 1);
    putMessage(data, 9, "M");
    putRoamingChannel(data, 3, "R");
    putRoamingZone(data, 3, "R", {3});
    data.CBs.edit(0).Valid = data.FMDadas.edit(5).Valid = data.FMDadas.edit(FMVfoRow).Valid = 1;
    data.Head.Tone5Data.Info[3].Valid = data.Head.Tone2Data.Inf[3].Valid = 1;
    data.Tone5_Decodes.edit(3).Valid = data.Tone2_Decodes.edit(3).Valid = data.DTMF_Decodes.edit(3).Valid = 1;
    encode();
    // A record's address follows from its row. Channel row 129 is row 1 of the second bank of 128,
    // with 64 bytes a row: 0x800000 + 0x40000 + 0x40 = 0x840040, and a second part lies 0x2000
    // further on. Radio ID row 3 has 32 bytes a row: 0x2580000 + 0x60. The contact's 100 bytes
    // appear as 112, since whole blocks are marked.
    EXPECT_EQ(
        marks(),
        "840040+64 842040+64 FC0840+64 FC2840+64 1000600+512 1040060+32 1042000+32 1042080+16 1043180+128 "
        "10C0200+192 1640090+16 1640800+144 2180100+208 2480010+16 2480200+48 24C0060+32 24C0C80+16 "
        "24C0D00+512 24C1000+208 24C1130+16 24C1280+32 24C1300+128 24C1400+32 24C1440+48 24C1500+576 "
        "24C1800+1280 24C2000+1008 24C2460+32 24C2600+80 24C3060+32 24C5060+32 2500000+224 2500100+1328 "
        "2501000+256 2501200+64 2501280+48 2501400+48 2501800+256 2504000+1024 2540060+32 2580060+32 "
        "25C0000+2144 25C0B00+48 25C1000+20464 2600000+40000 2640000+1264 2680000+112 2900000+128 "
        "2900100+128 2940000+32 2980600+304 4800000+16");
}

/// The one message of a write that cannot be encoded, with the lines that name the values.
QString refusal(const QStringList& lines)
{
    return GetLangText(T(99005, "The data holds a value that the radio cannot…")) + u'\n' + lines.join(u'\n');
}

// Length and code are given apart, so that a test can let them disagree, as with 123 and a length
// of 9.
DTMFEncInfoData dtmfCode(QStringView keys, std::int16_t length)
{
    DTMFEncInfoData code{.Length = length};
    code.Code = keys;
    return code;
}

TEST_F(Codec, AValueThatDoesNotFitFailsTheWriteWithItsPlace)
{
    // 中 has a code in this page, so the power-on text below is not refused for want of one.
    setAnsiCodePage(CodePage::SimplifiedChinese);
    using D = DataSet&;
    // The lambdas capture nothing and so convert to plain function pointers. Rows count from 0 in
    // the code and from 1 in the message: putChannel(d, 1, ...) is row 2. The expected line
    // carries the bad value itself as well as its place.
    const std::vector<std::pair<const char*, void (*)(D)>> cases{
        {"Channels, row 2, Channel Type: 44 (SetCommDataByChannelError)",
         [](D d) { putChannel(d, 1, "").Type = 44; }},
        {"Channels, row 2, Multiple Key: 2 (SetCommDataByChannelError)",
         [](D d) { putChannel(d, 1, "").mul_emg = 2; }},
        {"Channels, row 2, PTT ID: 16 (SetCommDataByChannelError)",
         [](D d) { putChannel(d, 1, "").Ptt_ID = 16; }},
        {"Channels, row 2, Power: -1 (SetCommDataByChannelError)",
         [](D d) { putChannel(d, 1, "").Power = -1; }},
        {"Channels, row 2, TX Tone: -1 (SetCommDataByChannelError)",
         [](D d) { putChannel(d, 1, "").Enc_DCS = -1; }},
        {"Channels, row 2, RX Frequency: 1000 (SetCommDataByChannelError)",
         [](D d) { putChannel(d, 1, "", 1000); }},
        {"Channels, row 2, RX Frequency: -1 (SetCommDataByChannelError)",
         [](D d) { putChannel(d, 1, "", -1); }},
        {"Channels, row 2, RX Frequency: nan (SetCommDataByChannelError)",
         [](D d) { putChannel(d, 1, "", NAN); }},
        {"Channels, VFO B, Offset: 1000 (SetCommDataByChannelError)",
         [](D d) { d.ChannelDadas.edit(ChannelCount + 1).Offset_Fre = 1000; }},
        {"Radio IDs, row 2, Radio ID: 100000000 (SetCommDataByPersonError)",
         [](D d) { putRadioID(d, 1, "", 100000000); }},
        {"Radio IDs, row 2, Radio ID: -1 (SetCommDataByPersonError)", [](D d) { putRadioID(d, 1, "", -1); }},
        {"Zones, row 2, Channels: 251 (SetCommDataByZoneError)",
         [](D d) { putZone(d, 1, "", {0}).CHs = 251; }},
        {"Address Book, row 1, Call Code Length: 15 (SetCommDataByCBError)",
         [](D d) { d.CBs.edit(0) = {.Valid = 1, .Num = 15}; }},
        // A read gives back as many digits as the length says, from A to F as capitals; the row is the one
        // that the entry holds, before the write closes up the list.
        {"Address Book, row 3, Call Code Length: 3 (SetCommDataByCBError)",
         [](D d) { putAddress(d, 2, u"12").Num = 3; }},
        {"Address Book, row 3, Call Code Length: 1 (SetCommDataByCBError)",
         [](D d) { putAddress(d, 2, u"").Num = 1; }},
        {"Address Book, row 3, Call Code: 1x3 (SetCommDataByCBError)", [](D d) { putAddress(d, 2, u"1x3"); }},
        {"Address Book, row 3, Call Code: 12ab (SetCommDataByCBError)",
         [](D d) { putAddress(d, 2, u"12ab"); }},
        {"Address Book, row 3, Call Code:  12 (SetCommDataByCBError)", [](D d) { putAddress(d, 2, u" 12"); }},
        {"Prefab Messages, row 2, Send Type: 256 (SetCommDataByPreSMSError)",
         [](D d) { putMessage(d, 1, "").SendType = 256; }},
        {"FM Broadcast, VFO1, Frequency (MHz): 10000 (SetCommDataByFMError)",
         [](D d) { d.FMDadas.edit(FMVfoRow).RxFre = 10000; }},
        {"Optional Settings, Key Tone: 256 (SetCommDataByOptionError)",
         [](D d) { d.Head.OptionData.Beep = 256; }},
        {"Optional Settings, Power-On Text 1: 中 (SetCommDataByOptionError)",
         [](D d) { d.Head.OptionData.Start_Char = u"中"; }},
        {"Optional Settings, Idle-Channel Tones, Length (ms) 1: -5 (SetCommDataByOptionError)",
         [](D d) { d.OptToneTipData.E[0].Time = -5; }},
        {"APRS, Packet Types, Mic-E: 2 (SetCommDataByOptionError)", [](D d) { d.APRSData.RecvTypeMicE = 2; }},
        {"Roaming Zones, row 2, Roaming Channels 1: 256 (SetCommDataByOptionError)",
         [](D d) { putRoamingZone(d, 1, "", {256}); }},
        {"5-Tone, PTT ID Start, Length: 41 (SetCommDataBy5ToneError)",
         [](D d) { d.Head.Tone5Data.InfoStart.ToneCount = 41; }},
        {"5-Tone, Information Code, row 1, Length: 14 (SetCommDataBy5ToneError)",
         [](D d) { d.Head.Tone5Data.InfoCode[0].ToneCount = 14; }},
        {"2-Tone, Decode, row 1, First Tone (Hz): 6553.6 (SetCommDataBy2ToneError)",
         [](D d) { d.Tone2_Decodes.edit(0) = {.Valid = 1, .FirstTone = 6553.6}; }},
        // A code's length is named as such, apart from its code.
        {"DTMF, Remote Kill, Length: 1 (SetCommDataByDTMFError)",
         [](D d) { d.Head.DTMFData.Kill = {.Length = 1}; }},
        {"DTMF, Remote Kill, Length: 9 (SetCommDataByDTMFError)",
         [](D d) { d.Head.DTMFData.Kill = dtmfCode(u"123", 9); }},
        {"DTMF, Remote Kill: 12G (SetCommDataByDTMFError)",
         [](D d) { d.Head.DTMFData.Kill = dtmfCode(u"12G", 3); }},
        {"DTMF, DTMF Codes, row 2, Length: 4 (SetCommDataByDTMFError)",
         [](D d) { d.Head.DTMFData.EncInfo[1] = dtmfCode(u"123", 4); }},
        {"DTMF, DTMF ID: 1A (SetCommDataByDTMFError)", [](D d) { d.Head.DTMFData.ID = u"1A"; }},
        {"Scan Lists, row 2, Member 1: -1 (SetCommDataByScanError)",
         [](D d) { putScanList(d, 1, "", {0}).Zone_Index[0] = -1; }},
        {"Scan Lists, row 2, Channels: 51 (SetCommDataByScanError)",
         [](D d) { putScanList(d, 1, "", {0}).CHs = 51; }},
        {"Alarm Settings, Digital Alarm, DMR ID: -1 (SetCommDataByAlarmError)",
         [](D d) { d.Head.AlertData.AlarmContact.Code = -1; }},
        {"Hot Keys, row 1, Menu: 256 (SetCommDataByOneKeyError)",
         [](D d) { d.Head.OneKeyData.OneKeys[0].MenuType = 256; }},
        {"Receive Group Lists, row 2, Members: 65 (SetCommDataByGCallError)",
         [](D d) { putGroupList(d, 1, "", {0}).G_Count = 65; }},
        {"Encryption Codes, row 1, Basic Code: 65536 (SetCommDataByEMG_CodeError)",
         [](D d) { d.EMG_Codes.edit(0).Code_N = 0x10000; }},
        {"Encryption Codes, row 1, Enhanced Code: -1 (SetCommDataByEMG_CodeError)",
         [](D d) { d.EMG_Codes.edit(0).Code_E = -1; }},
        {"AES Keys, row 1, Key: 1G (SetCommDataByEMG_Code1Error)",
         [](D d) { d.AESKeys.edit(0).aeskey = u"1G"; }},
        {"Auto-Repeater Offsets, row 1, Offset: -0.6 (SetCommDataByAutoRepFreqsError)",
         [](D d) { d.AutoRepFreqs[0] = -0.6; }},
        {"GPS Roaming, row 1, Latitude °: 256 (SetCommDataByZoneBarsError)",
         [](D d) { d.ZoneBars.edit(0).LatiDegree = 256; }},
        {"ARC4 Keys, row 1, Key: 12 4 (SetCommDataByARC4Error)",
         [](D d) { d.ARC4Keys.edit(0).arc4key = u"12 4"; }},
        {"Contacts / Talk Groups, row 2, DMR ID: 123456789 (SetCommDataByContactError)",
         [](D d) { putContact(d, 1, "", 123456789); }},
        {"Contacts / Talk Groups, row 2, DMR ID: 80000000 (SetCommDataByContactError)",
         [](D d) { putContact(d, 1, "", 80000000); }},
        {"Contacts / Talk Groups, row 2, DMR ID: -1 (SetCommDataByContactError)",
         [](D d) { putContact(d, 1, "", -1); }},
    };
    for (const auto& [line, spoil] : cases) {
        DataSet spoiled = data;
        spoil(spoiled);
        EXPECT_FALSE(SetCommDataByAll(spoiled, context)) << line;
        // Taken out, so that the next case does not find this message.
        EXPECT_THAT(std::exchange(messenger.told, {}), ElementsAre(refusal({line})));
    }

    // Every record that cannot be stored is named in the one message, and those after it are still encoded.
    putContact(data, 2, "", 79999999);
    // The contact is spoiled before the channels but named after them, so the lines do not follow
    // the order of spoiling. The contact ID 79999999 is not named at all: 80000000 is the first
    // that does not fit.
    cases.back().second(data);
    cases[1].second(data);
    cases.front().second(data);
    putChannel(data, 2, "").Type = 4;
    EXPECT_FALSE(SetCommDataByAll(data, context));
    EXPECT_THAT(messenger.told,
                ElementsAre(refusal({"Channels, row 2, Channel Type: 44 (SetCommDataByChannelError)",
                                     "Channels, row 3, Channel Type: 4 (SetCommDataByChannelError)",
                                     "Contacts / Talk Groups, row 2, DMR ID: -1 "
                                     "(SetCommDataByContactError)"})));
}

TEST_F(Codec, ARefusedValueStandsAfterItsPlaceAsTheLanguageJoinsThem)
{
    putChannel(data, 1, "").Type = 44;
    const FieldPlace place{.list = node::ChannelList, .row = 1, .field = T(10003, "Channel Type")};
    // Chinese joins with a full-width colon and no space. English comes last, the language in
    // which the neighbouring tests expect their lines.
    for (const auto& [language, colon] : {std::pair{Language::SimplifiedChinese, QString("：")},
                                          std::pair{Language::TraditionalChinese, QString("：")},
                                          std::pair{Language::English, QString(": ")}}) {
        loadLanguage(builtProgramFolder(), language);
        DataSet spoiled = data;
        EXPECT_FALSE(SetCommDataByAll(spoiled, context));
        EXPECT_THAT(std::exchange(messenger.told, {}),
                    ElementsAre(refusal({describe(place) + colon + "44 (SetCommDataByChannelError)"})));
    }
}

TEST_F(Codec, AWriteNamesTenValuesThatItCannotStoreAndCountsTheOthers)
{
    // 4 is the first power that does not fit; the test below shows 3 going unnamed.
    for (int row = 0; row < 12; ++row)
        putChannel(data, row, "").Power = 4;
    EXPECT_FALSE(SetCommDataByAll(data, context));
    ASSERT_EQ(messenger.told.size(), 1);
    const QStringList lines = messenger.told[0].split(u'\n');
    // The general sentence, ten values and the count of the rest: 1 + 10 + 1 = 12 lines, with 12 -
    // 10 = 2 values left to count.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[10], "Channels, row 10, Power: 4 (SetCommDataByChannelError)");
    EXPECT_EQ(lines[11], GetLangText(T(111105, "… and %1 more.")).arg(2));
}

TEST_F(Codec, AfterAnOpenTheRadioNamesThoseOfTheNamedValuesThatItCannotStore)
{
    putChannel(data, 0, "").Power = 300;
    putChannel(data, 1, "").CC = 300; // the open did not name it
    putChannel(data, 2, "").Power = 3;
    data.CBs.edit(3) = {.Valid = 1, .Num = 15}; // the first entry once the address book is closed up
    const DataSet before = data;
    // Every place names Power, yet the address book is reported for its code length: the notice
    // goes by list and row and finds the field itself.
    const auto at = [](ListKind list, int row) {
        return FieldPlace{.list = listTitle(list), .row = row, .field = T(10004, "Power")};
    };
    // Channel row 2 is left out because no place names it, row 3 because its power fits, and the
    // zone because nothing in it is refused. The address book entry keeps row 4, its place in the
    // data, although a write would store it first.
    EXPECT_EQ(radioRefusalNotice(data, {at(ListKind::Channels, 0), at(ListKind::Channels, 2),
                                        at(ListKind::AddressBook, 3), at(ListKind::Zones, 0)}),
              GetLangText(T(99004, "The radio cannot store these values either, and a write…")) +
                  "\nChannels, row 1, Power: 300\nAddress Book, row 4, Call Code Length: 15");
    EXPECT_EQ(radioRefusalNotice(data, {at(ListKind::Channels, 2)}), "");
    EXPECT_EQ(radioRefusalNotice(data, {}), "");
    // Finding out what the radio refuses must not close up the address book or change anything
    // else in the caller's data.
    EXPECT_TRUE(data == before);
}

TEST_F(Codec, ARecordThatMakesNoSenseFailsTheReadWithItsBytes)
{
    putChannel(data, 1, "C");
    putRadioID(data, 1, "R", 1);
    putContact(data, 1, "C", 1);
    putMessage(data, 1, "M");
    context.objects.contactList = true;
    // One bad byte and the full text expected for it: the title, the dumps of the regions joined
    // by line breaks, and whatever follows the last dump.
    struct Case {
        Address spoiled;
        const char* title;
        std::vector<Region> dumps;
        const char* end = "";
    };
    // The spoiled addresses lie inside the records: 0x80004D is byte 13 of channel 1, which starts
    // at 0x800040, and 0x2680087 is byte 35 of contact 1, which starts at 0x2680064, in its DMR
    // ID.
    for (const Case& c : {
             Case{0x80004D, "GetFreFromCommData_Error:1---", {{0x800040, 64}}},
             Case{0x2580020, "GetPersonFromCommData_Error:1---", {{0x2580020, 32}}},
             Case{0x2680087,
                  "GetContactFromCommData_Error:1---\r\n",
                  {{0x2680064, 100}, {0x5500000, 18}},
                  "\r\n"},
             Case{0x164001C, "GetPreSMSFromCommData_Error:1---\r\n", {{0x1640010, 16}}},
             Case{0x24C1005,
                  "Get5ToneFromCommData_Error:2---\r\n",
                  {{0x24C1020, 32}, {0x24C1004, 2}, {0x24C1040, 64}, {0x24C0D40, 32}, {0x24C0040, 32}}},
             // The analog alarm channel, and the target's DMR ID, which shows the target's bytes too.
             Case{0x24C1407, "GetAlarmFromCommData_Error:---\r\n", {{0x24C1400, 32}}},
             Case{0x24C1463, "GetAlarmFromCommData_Error:---\r\n", {{0x24C1400, 32}, {0x24C1440, 48}}},
         }) {
        // A new image for each case, without the byte spoiled in the one before.
        encode();
        poke(c.spoiled, "FF");
        QStringList dumps;
        for (const Region region : c.dumps)
            dumps << QString::asprintf("%X\r\n", region.start) + HexDumpCommData(image, region);
        EXPECT_EQ(decodeFailure(), c.title + dumps.join("\r\n") + c.end);
    }
}

TEST_F(Codec, AValueThatADataFileCannotKeepIsReadAsTheRadioHoldsIt)
{
    putRadioID(data, 1, "R", 1);
    data.FMDadas.edit(2) = {.Valid = 1, .RxFre = 88};
    encode();
    struct Case {
        Address address;
        const char* bytes;
        // A double holds integers up to 0x7FFFFFFF and floats without loss, so one exact
        // comparison serves all the fields.
        std::function<double(const DataSet&)> field;
        double value;
    };
    const auto scanLimit = [](const DataSet& d) { return d.Head.OptionData.VfoScanFreq[2]; };
    // IDs and FM frequencies are stored as decimal digits: 065536 is 655.36 MHz. The others are
    // binary with the low byte first: 80BA8C01 is 0x018CBA80 = 26000000 units of 10 Hz, or 260
    // MHz, and 00000100 is a radius of 65536. The address picks the row: 0x24C200C is 12 bytes
    // into its table, which at 4 bytes an entry is row 3.
    for (const Case& c : {
             Case{0x2580020, "16777216", [](const DataSet& d) { return d.Person[1].Code; }, 16777216},
             Case{0x2580020, "99999999", [](const DataSet& d) { return d.Person[1].Code; }, 99999999},
             Case{0x2480008, "065536", [](const DataSet& d) { return d.FMDadas[2].RxFre; }, 655.36},
             Case{0x2480200, "999999", [](const DataSet& d) { return d.FMDadas[FMVfoRow].RxFre; }, 9999.99},
             // Idle-channel tone 1: 199Ah units of 10 ms.
             Case{0x2500090, "9A19", [](const DataSet& d) { return d.OptToneTipData.E[0].Time; }, 65540},
             Case{0x2500090, "FEFF", [](const DataSet& d) { return d.OptToneTipData.E[0].Time; }, 655340},
             // 12,800,001 and 13,610,001 x 10 Hz: no float holds them, and each reads as the nearest one.
             Case{0x2500060, "0150C300", scanLimit, static_cast<float>(128.00001)},
             Case{0x2500060, "11ACCF00", scanLimit, static_cast<float>(136.10001)},
             Case{0x2500060, "FFFFFF03", scanLimit, static_cast<float>(671.08863)},
             Case{0x24C200C, "00000001", [](const DataSet& d) { return d.AutoRepFreqs[3]; }, 167.77216},
             Case{0x24C200C, "80BA8C01", [](const DataSet& d) { return d.AutoRepFreqs[3]; }, 260},
             Case{0x25040AC, "00000100", [](const DataSet& d) { return d.ZoneBars[5].Radius; }, 65536},
             Case{0x25040AC, "FFFFFF7F", [](const DataSet& d) { return d.ZoneBars[5].Radius; }, 0x7FFFFFFF},
         }) {
        // Kept and put back after the check, so that a changed byte does not reach the next case.
        const MemoryImage written = image;
        poke(c.address, c.bytes);
        EXPECT_EQ(c.field(decode()), c.value) << c.bytes;
        EXPECT_THAT(messenger.told, testing::IsEmpty());
        image = written;
    }
}

TEST_F(Codec, AReadAdoptsTheBandAndOnlyTheChosenObjects)
{
    // A new data set of any band has to be encodable; value() in encode() ends the test if one is
    // not. The image of the last band is the one read below.
    for (int band = 0; band < BandCount; ++band) {
        data = newDataSet(band);
        encode();
    }
    context.objects = {.contactList = true, .otherData = false};
    // With otherData off, the settings in the image are not taken over, but the band given as an
    // argument is.
    DataSet expected = newDataSet();
    expected.Head.FileHead.Band = 13;
    EXPECT_TRUE(GetAllFromCommData(image, 13, newDataSet(), context) == expected);

    EXPECT_FALSE(GetAllFromCommData(image, 14, data, context));
    EXPECT_THAT(messenger.told, ElementsAre("GetModel_Error"));
}

TEST_F(Codec, AnyBytesEndInAResultOrOneMessage)
{
    data = fullDataSet();
    fillTheRest(data);
    context.objects.contactList = true;
    encode();
    // Taken once before the bytes change, so all passes overwrite the same blocks: those that a
    // write of the full data set marks.
    const BlockSet blocks = image.marked();

    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(1);
    // Two decimal digits in one byte, 00 to 79: the high half stays below 8 and the low half below
    // 10.
    const auto decimalPair = [&] { return random() % 8 * 16 + random() % 10; };
    // The last two get past the six decoders that can fail, so that the others see odd bytes too.
    const auto isFallible = [](Address address) {
        return (address >= 0x800000 && address < 0x1000000) ||
               (address >= 0x2680000 && address < 0x2900000) || memory::RadioIDs.all().contains(address) ||
               memory::PreSMSIndex.all().contains(address) || memory::Tone5UserTones.contains(address) ||
               (address >= 0x24C1400 && address < 0x24C1470);
    };
    // Whether the read has to succeed, and the byte for an address. Zeros pass the decoders; FF
    // everywhere and random bytes do not. Values wider than a byte are cut to the low eight bits
    // when stored in the block.
    const std::vector<std::pair<bool, std::function<int(Address)>>> radios{
        {true, [](Address) { return 0x00; }},
        {false, [](Address) { return 0xFF; }},
        {false, [&](Address) { return random(); }},
        {true, [&](Address address) { return isFallible(address) ? decimalPair() : 0xFF; }},
        {true, [&](Address address) { return isFallible(address) ? decimalPair() : random(); }},
    };
    for (const auto& [succeeds, byteAt] : radios) {
        for (auto address = blocks.next(0); address; address = blocks.next(*address + BlockSize)) {
            Block block;
            // The lambda passes the start of the block, not the address of the single byte, so a
            // block is filled as a whole by one rule.
            std::ranges::generate(block, [&] { return byteAt(*address); });
            image.write(*address, block);
        }
        poke(0x4840000, "00 10 00 00");
        // A contact ID from 80,000,000 on gives a sort key beyond 32 bits, which fails the write; a save
        // names a radio ID above 16,777,215 and an FM frequency above 655.35 MHz.
        for (int row = 0; row < memory::Contacts.count; ++row)
            poke(memory::Contacts[row].start + 35, "15");
        // The first byte holds the two highest digits of the ID, so with decimal digits after it
        // the ID is at most 15999999, below the limit of 16777215.
        for (int row = 0; row < memory::RadioIDs.count; ++row)
            poke(memory::RadioIDs[row].start, "15");
        // The largest FM frequency that a save does not name: 065535 is 655.35 MHz. The item is
        // four bytes long and repeated for 100 channels.
        poke(memory::FMChannels[0].start, "06553500*100");
        poke(memory::FMVfo.start, "065535");
        messenger.told.clear();
        std::optional<DataSet> read = GetAllFromCommData(image, 0, data, context);
        EXPECT_EQ(read.has_value(), succeeds);
        EXPECT_EQ(messenger.told.size(), succeeds ? 0 : 1);
        if (read) {
            // Whatever a read accepts has to be something that a write accepts, even when it comes
            // from random bytes.
            EXPECT_TRUE(SetCommDataByAll(*read, context)) << messenger.told.join(u' ').toStdString();
            // What a save writes opens again.
            TempProgramFolder folder;
            Workspace workspace{folder};
            workspace.SetCurAllData(*read);
            EXPECT_TRUE(SaveFile(workspace, folder.file("read.rdt"), messenger));
            EXPECT_TRUE(Load_File_Ver(workspace, folder.file("read.rdt"), messenger, {.quiet = true}))
                << messenger.told.join(u' ').toStdString();
        }
    }
}

} // namespace
} // namespace radio::test

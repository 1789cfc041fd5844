#include "csv/csv_fixture.h"

#include "model/defaults.h"

namespace radio::test {
namespace {

void addContacts(DataSet& data)
{
    putRadioID(data, 2, "Portable", 2345678);
    putContact(data, 0, "World", 91);
    putContact(data, 1, "Fire", 112, PrivateCall);
    putContact(data, 4, "Say \"hi\", all", 112).Ring = 2;
    putGroupList(data, 1, "Wide", {4, 0});
    ContactData& entry = data.RX_Contacts.edit(299) = {.ID = 300, .Valid = 1, .Code = 3101234, .Ring = 2};
    entry.CallSign = u"K1ABC";
    entry.Name = u"Ann";
    entry.City = u"Boston";
    entry.Prov = u"MA";
    entry.Country = u"USA";
    entry.Remarks = u"DMR";
}

void addChannels(DataSet& data)
{
    putChannel(data, 0, "Home", 145.5, AnalogChannel);
    putChannel(data, 1, "Club", 433.5);
    CHData& repeater = putChannel(data, 6, "Hill", 439.1125, MixedDigitalChannel);
    repeater = {.ID = 7,
                .Valid = 1,
                .RX_Fre = 439.1125,
                .Dup = MinusOffset,
                .Offset_Fre = 7.6,
                .Type = MixedDigitalChannel,
                .Power = 3,
                .WN = 1,
                .Invert = 1,
                .OacsuSet = 1,
                .Dec_Type = CtcssTone,
                .Dec_CTCSS = 51,
                .Enc_Type = DcsCode,
                .Enc_DCS = 531,
                .Define_CTCSS = 886,
                .Call_ID = 4,
                .Own_ID = 2,
                .Ptt_ID = 2,
                .RepLock = 3,
                .SQLCON = 4,
                .GroupID = 2,
                .RPGA = 1,
                .RPGRCODE_2T = 1,
                .RPGRCODE_5T = 3,
                .DTMFCode = 2,
                .CC = 7,
                .Slot = 1,
                .TDMA = 2,
                .EMG_Key = 9,
                .Alone = 1,
                .EMG_Kind = 1,
                .Name = repeater.Name,
                .R2ToneDecGroup = 3,
                .DtmfOwnId = 5,
                .R5toneOwnId = 4,
                .ScanList = {3, 255, 255, 255, 255, 255, 255, 255},
                .link_measure = 1,
                .DigiAprsUpDate = 1,
                .DigiAprsUpNum = 7,
                .AprsUpDateKind = 2,
                .AnaAprsUpDate = 1,
                .AES_Key = 11,
                .mul_emg = 1,
                .ex_emg_kind = 1,
                .ARC4 = 12};
    data.ChannelDadas.editUsed([](CHData& channel) {
        if (channel.ID == 7)
            return;
        channel.ScanList.fill(NoScanList);
        channel.DTMFCode = 2;
        channel.RPGRCODE_2T = 1;
        channel.RPGRCODE_5T = 3;
        channel.R5toneOwnId = 4;
    });
    putZone(data, 0, "Local", {0, 1});
    putZone(data, 2, "Away", {6, 0});
    putScanList(data, 3, "All", {1, 6}).ScanSet = {1, 3, SelectedPriorityChannel, 8, 7, 5, 6, 7, 50};
    putRoamingChannel(data, 5, "Peak", 438.5).CC = 16;
    data.Wander_CHs.edit(5).Slot = 1;
    putRoamingZone(data, 1, "Coast", {5, 0});
}

void addSignalling(DataSet& data)
{
    Tone5InfoData& fiveTone = data.Head.Tone5Data.Info[3];
    fiveTone = {.ID = 4, .Valid = 1, .ToneSet = 10, .ToneCount = 5, .ToneLong = 100};
    fiveTone.Tones = u"12E4A";
    fiveTone.ToneShow = u"Base";
    Tone2InfData& twoTone = data.Head.Tone2Data.Inf[1] = {.ID = 2, .Valid = 1, .FirstTone = 321.7};
    twoTone.ToneShow = u"Page";
    data.Head.DTMFData.EncInfo[2].Code = u"12EF99";
    data.Head.DTMFData.EncInfo[2].Length = 4;
    Tone5DecodeData& ownFiveTone = data.Tone5_Decodes.edit(4);
    ownFiveTone = {.Valid = 1, .UncodeToneSet = 14, .UncodeToneLong = 33, .UncodeAck = 2};
    ownFiveTone.UncodeTones = u"012";
    ownFiveTone.ToneShow = u"Mine";
    Tone2DecodeData& pager = data.Tone2_Decodes.edit(2) = {2, 1, 600.9, 928.1, 1};
    pager.ToneShow = u"Station";
    DTMFDecodeData& ownDtmf = data.DTMF_Decodes.edit(5) = {.Valid = 1, .UncodeAck = 2};
    ownDtmf.ID = u"005";
    ownDtmf.Name = u"Van";
}

void addSettings(DataSet& data)
{
    OneKeyData& oneKey = data.Head.OneKeyData;
    oneKey.Q_Call[3] = {DtmfSignalling, 3};
    oneKey.S_Content[1].Valid = 1;
    oneKey.S_Content[1].Content = u"On my way";
    oneKey.OneKeys[0] = {.MenuType = 13, .CallAttr = 2, .CallList = 2, .CallKind = 3, .Content_ID = 5};
    oneKey.OneKeys[1].CallList = 4;
    APRSData& aprs = data.APRSData;
    aprs = {.AprsTxFreq = 144.39,
            .AprsTxDelay = 58,
            .AprsTxCdt = 59,
            .AprsCtc = 60,
            .AprsDcs = 61,
            .AprsTxSpace = 1,
            .AprsFixTime = 2,
            .AprsBeep = 48,
            .FixPoinsion = 4,
            .LatiDegree = 5,
            .LatiMinInt = 6,
            .LatiMinMark = 7,
            .LatiKind = 8,
            .LongtiDegree = 9,
            .LongtiMinInt = 10,
            .LongtiMinMark = 11,
            .LongtiKind = 12,
            .DestId = 50,
            .SourceId = 52,
            .AprsTxPower = 63,
            .AprsPrewave = 62,
            .DigiUpChan = {13, 17},
            .DigiUpId = 45,
            .DigiUpAttr = 46,
            .AprsRoamSet = 3,
            .DigiAprsSlot = {14, 18},
            .AprsBsEnWait = 47,
            .AnaAprsBusy = 64,
            .DigiUpChanId = {15, 19},
            .DigiUpChanAttr = {16, 20}};
    aprs.DestAdd = u"APRS";
    aprs.SourceAdd = u"K1ABC";
    aprs.GpsTable = u"/";
    aprs.GpsIcon = u"&";
    aprs.GateAdd = u"WIDE1-1";
    aprs.AprsTxText = u"73";
    data.ZoneBars.edit(0) = {1, 2, 51, 7, 59, 1, 120, 30, 5, 0, {}, 65535};
    data.Head.OptionData.Work_Zone2 = 2;
}

} // namespace

DataSet sampleDataSet()
{
    DataSet data = newDataSet();
    addContacts(data);
    addChannels(data);
    addSignalling(data);
    addSettings(data);
    putMessage(data, 9, "QRV, 145.500");
    CBData& address = data.CBs.edit(1) = {.ID = 2, .Valid = 1, .Num = 4};
    address.CallID = u"0123";
    address.CBName = u"Gate";
    data.FMDadas.edit(99) = {.ID = 100, .Valid = 1, .RxFre = 101.7};
    data.AESKeys.edit(0) = {.id = 7, .num = 64};
    data.AESKeys.edit(0).aeskey = QString(64, u'A');
    data.ARC4Keys.edit(0).id = 9;
    data.ARC4Keys.edit(0).arc4key = u"ABC";
    return data;
}

} // namespace radio::test

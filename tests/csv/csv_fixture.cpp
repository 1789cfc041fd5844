/*
 * Builds the two data sets that tests export, import and compare. The sample starts from a new
 * data set, and four helpers fill it in place, leaving gaps between the rows they use. Records
 * refer to each other by number across the helpers, so changing a row in one can break a reference
 * set in another. The second set starts from the sample and brings it to the form that an import
 * gives back, so that whole data sets can be compared with ==.
 */
#include "csv/csv_fixture.h"

#include "model/defaults.h"

namespace radio::test {
namespace {

void addContacts(DataSet& data)
{
    putRadioID(data, 2, "Portable", 2345678);
    putContact(data, 0, "World", 91);
    putContact(data, 1, "Fire", 112, PrivateCall);
    // The name holds both a quote and a comma, so it reads back only if the cell is quoted
    // properly. Number 112 is also that of Fire, which is passed PrivateCall.
    putContact(data, 4, "Say \"hi\", all", 112).Ring = 2;
    // The members are out of ascending order, so a list that came back sorted would differ.
    putGroupList(data, 1, "Wide", {4, 0});
    // The assignment replaces the whole record before the texts are set. ID is the index plus one,
    // here 299 and 300, as in the other records that set it.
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
    // This replaces every field that putChannel has set, so the name is carried over from the old
    // record; fields not listed take their defaults. Call_ID 4, Own_ID 2 and ScanList 3 equal the
    // indexes of records put elsewhere in the sample, whereas GroupID 2 is one above the index of
    // its group list, 1.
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
    // Runs after the channels are put, so that it reaches them and those of the new data set. The
    // codes 2, 1, 3 and 4 match the indexes that addSignalling fills: EncInfo[2], Inf[1], Info[3]
    // and Tone5_Decodes row 4.
    data.ChannelDadas.editUsed([](CHData& channel) {
        // Hill keeps the values given to it above.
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
    // The record is assigned before its texts, which the assignment would otherwise reset.
    // ToneCount 5 is the length of 12E4A.
    fiveTone = {.ID = 4, .Valid = 1, .ToneSet = 10, .ToneCount = 5, .ToneLong = 100};
    fiveTone.Tones = u"12E4A";
    fiveTone.ToneShow = u"Base";
    Tone2InfData& twoTone = data.Head.Tone2Data.Inf[1] = {.ID = 2, .Valid = 1, .FirstTone = 321.7};
    twoTone.ToneShow = u"Page";
    data.Head.DTMFData.EncInfo[2].Code = u"12EF99";
    // Shorter than the code on purpose of the length rule: only 12EF counts, and the 99 lies
    // beyond it.
    data.Head.DTMFData.EncInfo[2].Length = 4;
    Tone5DecodeData& ownFiveTone = data.Tone5_Decodes.edit(4);
    ownFiveTone = {.Valid = 1, .UncodeToneSet = 14, .UncodeToneLong = 33, .UncodeAck = 2};
    // The leading zero, like those of 005 below, would be lost if the code were kept as a plain
    // number.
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
    // No two numbers in this record are equal, so a value that lands in the wrong field shows. The
    // four arrays run across: 13 to 16 are their first elements, 17 to 20 their second.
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
    // Index 2 is the zone Away, which addChannels puts.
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
    // The comma must not split the message into two cells.
    putMessage(data, 9, "QRV, 145.500");
    CBData& address = data.CBs.edit(1) = {.ID = 2, .Valid = 1, .Num = 4};
    address.CallID = u"0123";
    address.CBName = u"Gate";
    // Index 99 is row 100, the last of this list, so the end of its range is covered.
    data.FMDadas.edit(99) = {.ID = 100, .Valid = 1, .RxFre = 101.7};
    data.AESKeys.edit(0) = {.id = 7, .num = 64};
    // The length equals the num set above; change both together.
    data.AESKeys.edit(0).aeskey = QString(64, u'A');
    data.ARC4Keys.edit(0).id = 9;
    data.ARC4Keys.edit(0).arc4key = u"ABC";
    return data;
}

DataSet everyFieldSet()
{
    DataSet data = sampleDataSet();
    CHData& hill = data.ChannelDadas.edit(6);
    // 439.125 and 7.5 are sums of powers of two, which a double holds exactly; the sample's
    // 439.1125 and 7.6 are not.
    hill.RX_Fre = 439.125;
    hill.Offset_Fre = 7.5;
    hill.Dec_CTCSS = 51; // custom, 88.6
    hill.Dec_Type = CtcssTone;
    hill.Enc_Type = DcsCode; // with no CTCSS index beside the code
    hill.Enc_DCS = 531;
    hill.OVIE = 1;
    hill.TalkAround = 1;
    hill.TRUNK = 1;
    hill.SQLCON = 3;
    hill.ScanList = {3, 5, 255, 255, 255, 255, 255, 255}; // used lists, packed to the front
    hill.simplex = 1;
    hill.random_emg = 1;
    hill.DigiAprsUpDate1 = 1;
    // Without a column:
    hill.BS_Mode = 1;
    hill.ScanList_Old = 4;
    hill.Reserve1 = 5;
    hill.Call_ID_Index = 6;
    hill.Reserve2 = 7;
    hill.aprs_rec = 1;
    hill.DataAckDis = 1;
    hill.DmrMode = 3;
    hill.AnaAprsMute = 1;
    hill.Reserve.fill(8);
    // Makes list 5, which Hill names above, a used one. It has to come before the pass over the
    // scan lists below, which fills its free slots.
    putScanList(data, 5, "Some", {6});
    data.ChannelDadas.editUsed([](CHData& channel) {
        // The tuples hold references, so the assignments reach the channel although each tuple is
        // copied. Hill keeps 51 for Dec_CTCSS and 531 for Enc_DCS, and its other two codes become
        // 0.
        for (auto [type, ctcss, dcs] : {std::tie(channel.Dec_Type, channel.Dec_CTCSS, channel.Dec_DCS),
                                        std::tie(channel.Enc_Type, channel.Enc_CTCSS, channel.Enc_DCS)}) {
            ctcss = type == CtcssTone ? ctcss : 0;
            dcs = type == DcsCode ? dcs : 0;
        }
    });

    ZoneData& away = data.Zones.edit(2);
    away.CurWorkCH = 0;
    // Channel 6, like channel 0 above, is a member of this zone; with two members, 6 cannot be a
    // position in its list.
    away.CurWorkCH_Sub = 6;
    away.ZoneHide = 1;
    away.Reserve1.fill(1);
    away.Reserve2.fill(2);
    away.Reserve3.fill(3);

    for (ContactData* contact : {&data.Contacts.edit(4), &data.RX_Contacts.edit(299)}) {
        contact->CallSign = u"W1AW";
        contact->City = u"Newington";
        contact->Prov = u"CT";
        contact->Country = u"United States";
        contact->Remarks = u"HQ";
    }
    data.RX_Contacts.edit(299).MyFriend = 1;

    // The slots beyond a list's members hold the value for none, a code keeps the digits that its length
    // counts, and a hot key's fields without a column are those of a new key.
    data.Scans.editUsed(
        [](ScanData& list) { std::fill(list.Zone_Index.begin() + list.CHs, list.Zone_Index.end(), -1); });
    // Coast has two members, 5 and 0, so its slots from index 2 on become -1.
    data.RomaZones.editUsed([](RomaZoneData& zone) {
        std::fill(zone.RomaCH_Index.begin() + zone.RomaCH_Count, zone.RomaCH_Index.end(), -1);
    });
    data.Head.DTMFData.EncInfo[2].Code = u"12EF";
    data.Head.OneKeyData.OneKeys[0].Reserved1 = -1;
    data.Head.OneKeyData.OneKeys[0].Reserved2 = -1;
    return data;
}

} // namespace radio::test

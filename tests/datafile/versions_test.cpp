/*
 * Feeds hand-built data streams to the file loader and checks what the workspace holds afterwards,
 * or which message the user gets. The first test walks from FirstFileVersion to CurrentFileVersion
 * over data filled with a marker, which shows whether a load reads a field, resets it or leaves it
 * alone. The other tests cover a stream that is too long, heads and versions that are refused, and
 * templates that NewFile loads. The workspace, its data, the messenger and the folder keep their
 * state between the steps of one test, so those steps depend on their order.
 */
#include "datafile/file_fixture.h"
#include "datafile/hand_built.h"
#include "model/defaults.h"

namespace radio::test {
namespace {

using Versions = DataFileTest;

// Differs from the fixed values expected below and from the low bytes 208 to 237 (1232 % 256 to
// 1261 % 256), so a leftover cannot pass for a value that was read.
constexpr std::uint8_t Earlier = 77;

/// A data set that leaves Earlier in whatever a file does not set.
DataSet earlierData()
{
    DataSet data = newDataSet();
    // The row numbers here and below are the ones that the version test reads back, so a row
    // changed there must be changed here too.
    CHData& channel = data.ChannelDadas.edit(5);
    channel.ScanList.fill(Earlier);
    channel.simplex = channel.ARC4 = data.Zones.edit(4).ZoneHide = data.Head.OptionData.AutoRepeaterB =
        Earlier;
    data.OptionExData.WxAlarm = data.OptionExData.LevelSel = data.ZoneBars.edit(31).OnOff = Earlier;
    APRSData& aprs = data.APRSData;
    aprs.AprsBeep = aprs.FixPoinsion2 = aprs.AnaAprsTx = aprs.AprsVerify = aprs.ExLatiKind[6] = Earlier;
    data.M71APRSData.LatiDegree = data.AESKeys.edit(254).id = data.ARC4Keys.edit(254).id = Earlier;
    return data;
}

TEST_F(Versions, EachOpensWithItsOwnFields)
{
    for (int version = FirstFileVersion; version <= CurrentFileVersion; ++version) {
        SCOPED_TRACE(version);
        // from(1237) is 0 at version 1236 and 1 at 1237. The second argument is what older files
        // leave: 0 or a default where loading resets the field, Earlier where it keeps the old
        // value.
        const auto from = [&](int first, int absent = 0) { return version >= first ? 1 : absent; };
        // The optional settings of the later versions hold their version's low byte.
        const auto own = [&](int first, int absent = 0) { return version >= first ? first % 256 : absent; };
        // Set again in each round, since otherwise the values read from the previous version would
        // stand in for the marker.
        workspace.SetCurAllData(earlierData());
        // A refused stream would make the checks below meaningless, so the test stops here and
        // shows what the messenger was told.
        ASSERT_TRUE(open(framed(handBuiltStream(version), version)))
            << messenger.told.join("/").toStdString();

        const CHData& channel = data.ChannelDadas[5];
        const OptionData& option = data.Head.OptionData;
        const OptionExData& ex = data.OptionExData;
        const APRSData& aprs = data.APRSData;
        EXPECT_EQ(data.BandIndex(), 3);
        EXPECT_EQ(data.ChannelDadas.usedCount(), 1);
        EXPECT_EQ(channel.RX_Fre, 145.6125);
        EXPECT_EQ(channel.ScanList[7], from(1233, NoScanList));
        EXPECT_EQ(channel.simplex, from(1237));
        EXPECT_EQ(channel.ARC4, from(1259));
        EXPECT_EQ(data.Zones[4].ZoneHide, from(1258));
        EXPECT_EQ(data.RX_Contacts[4].MyFriend, from(1234));
        EXPECT_EQ(data.AutoRepFreq[3], version >= 1240 ? 168.43009 : 480); // the earlier band's limit
        // At version 1235, for example, this expects 0, 208, 209, 209, 210, 211, 0, 0, 0.
        // AutoRepeaterB held the marker before, so its 0 shows that loading resets it.
        EXPECT_EQ((std::array<int, 9>{option.AutoRepeaterB, option.CallSignRedDis, option.SimpRepter,
                                      option.MeasurePeriod, option.MenuDisWorkContact, option.KeyVoiceSet,
                                      option.SimpRepterSlot, option.SmsFormat, option.DisUnitSet}),
                  (std::array{own(1241), own(1232), own(1233), own(1233, 5), own(1234), own(1235), own(1236),
                              own(1238), own(1239)}));
        // Two versions changed this value: it is 0 up to 1234, 9 from 1235 to 1237, and 1238 % 256
        // = 214 from then on.
        EXPECT_EQ(option.Opt_KeyLock, own(1238, version >= 1235 ? 9 : 0));
        EXPECT_EQ(data.DTMF_Decodes.usedCount(), from(1233));
        // Gives 0 characters before 1233, 6 at 1233 and 1234, and 7 from 1235 on.
        EXPECT_EQ(data.Tone5_Decodes[3].UncodeTones.text().size(), 6 * from(1233) + from(1235));
        // WxAlarm and LevelSel both start with the marker, but older files reset the first to 0
        // and leave the second at 77.
        EXPECT_EQ((std::array<int, 14>{ex.BookOwnId, ex.LastHeardChanSet, ex.RxDimWait, ex.RoamEffectChanDis,
                                       ex.FixTimeMute, ex.DialPrivateHold, ex.SctTalkAliasForm,
                                       ex.DigiEmgKind, ex.ChanNameColourB, ex.TxAgcCon, ex.ChanNumDisKind,
                                       ex.ZoneBarsEn, ex.WxAlarm, ex.LevelSel}),
                  (std::array{own(1242), own(1243), own(1244), own(1247), own(1248), own(1249), own(1250),
                              own(1251), own(1253), own(1254), own(1256), own(1258), own(1260),
                              own(1261, Earlier)}));
        EXPECT_EQ(data.M71APRSData.LatiDegree, from(1243, 23));
        EXPECT_EQ(aprs.AprsBeep, from(1247, Earlier));
        EXPECT_EQ(aprs.FixPoinsion2, from(1254, Earlier));
        // Three stages: the marker stays before 1254, the value is 0 at 1254 and 1255, and 1 from
        // 1256 on. AprsVerify follows the same pattern but stays 0 up to 1256.
        EXPECT_EQ(aprs.AnaAprsTx, from(1256, version >= 1254 ? 0 : Earlier));
        EXPECT_EQ(aprs.AprsVerify, from(1257, version >= 1254 ? 0 : Earlier));
        EXPECT_EQ(aprs.ExLatiKind[6], from(1261, Earlier));
        EXPECT_EQ(data.Wander_CHs.usedCount() + data.RomaZones.usedCount(), version >= 1247 ? 0 : 2);
        EXPECT_EQ(data.AESKeys[254].id, from(1251));
        EXPECT_EQ(data.ZoneBars[31].Zone, from(1258, 255));
        EXPECT_EQ(data.ZoneBars[31].OnOff, from(1258, Earlier));
        EXPECT_EQ(data.ARC4Keys[254].id, from(1259));
    }
}

TEST_F(Versions, OnlyOneMayGoOnAfterItsLastSection)
{
    EXPECT_TRUE(open(framed(handBuiltStream(1245) + '\0', 1245)));
    // The byte after the last section stands behind the version text and the length of the stream.
    const QByteArray longer = handBuiltStream(1246) + '\0';
    // The offset counts from the start of the file: with a stream of 100 bytes and one more, 9 +
    // 101 - 1 = 109. Just one byte is left over, so the message names it as both start and end.
    const qsizetype extra = 9 + longer.size() - 1;
    expectRefused(framed(longer, 1246),
                  streamError + '\n' +
                      GetLangText(T(111177, "The stream goes on after its last section, from byte %1 to…"))
                          .arg(extra)
                          .arg(extra));
}

TEST_F(Versions, UnknownVersionsAndOtherModelsAreRefused)
{
    // The first number is not always CurrentFileVersion: for some other models the message names
    // the newest version of that model, such as 1244 for MZ71RBE.
    const auto unknown = [](int soft, int file) {
        return QString("IsFileData_Ver_Error!\r\nSoft FileVersion:V%1\r\nOpen FileVersion:V%2")
            .arg(soft)
            .arg(file);
    };
    const auto other = [](const char* model) {
        return GetLangText(T(102000, "This file was made for the radio model %1…")).arg(model);
    };
    // A head that names no model that the program knows names its model code, or the model version of a
    // known model.
    const auto unknownHead = [&](TextId field, const QString& value) {
        const QString place = GetLangText(T(12020, "Model Information")) + ", " + GetLangText(field);
        return fileError + '\n' +
               (value.isEmpty() ? GetLangText(T(111100, "%1: this entry is damaged")).arg(place)
                                : GetLangText(T(109011, "%1: %2 does not fit this field")).arg(place, value));
    };
    constexpr TextId Model = T(103013, "Model"), Version = T(103015, "Version");
    // The cases come in pairs around a limit. MZ71RBE at 1244 is recognised as another model,
    // while at 1245 the version is refused first. The head of eight blanks counts as empty and so
    // gets the text for a damaged entry.
    const struct {
        QByteArray head;
        int version;
        QString message;
    } cases[] = {
        {fileHead(), FirstFileVersion - 1, unknown(CurrentFileVersion, FirstFileVersion - 1)},
        {fileHead(), CurrentFileVersion + 1, unknown(CurrentFileVersion, CurrentFileVersion + 1)},
        {fileHead("DE5VUR2", "V102"), CurrentFileVersion, unknownHead(Version, "V102")},
        {fileHead("DE5VUR3"), CurrentFileVersion, unknownHead(Model, "DE5VUR3")},
        {fileHead("        "), CurrentFileVersion, unknownHead(Model, {})},
        {fileHead("MZ71RBE", "V102"), 1244, other("MZ71RBE")},
        {fileHead("MZ71RBE"), 1245, unknown(1244, 1245)},
        {fileHead("MZ71RBE", "V103"), 1244, unknownHead(Version, "V103")},
        {fileHead("DO5RIR"), 1256, other("DO5RIR")},
        {fileHead("DO5RIR"), 1257, unknown(CurrentFileVersion, 1257)},
        {fileHead("MZ73RB", "V101"), 1302, other("MZ73RB")},
        {fileHead("MZ73RB"), 1303, unknown(1302, 1303)},
    };
    for (const auto& [head, version, message] : cases)
        expectRefused(framed(handBuiltStream(version, {.head = head}), version), message);

    // The same heads without the frame, as the fixed-record files begin.
    expectRefused(fileHead("MZ71RBE"), other("MZ71RBE"));
    // Without a frame there is no file version to compare, so the model or the bad head field
    // decides the message.
    expectRefused(fileHead("MZ73RB"), other("MZ73RB"));
    expectRefused(fileHead("DE5VUR3"), unknownHead(Model, "DE5VUR3"));
    expectRefused(fileHead("DE5VUR2", "V102"), unknownHead(Version, "V102"));
}

TEST_F(Versions, ATemplateOfTheBandIsLoadedWhateverItsVersion)
{
    // Opening this version is refused in the test above, but as a template it must load. The 3 in
    // the file name is the band passed to NewFile.
    folder.write("Init/DE5VUR2_3.rdt", framed(handBuiltStream(FirstFileVersion - 1), FirstFileVersion - 1));
    NewFile(workspace, messenger, 3);
    EXPECT_EQ(data.ChannelDadas.firstUsed(), 5);
    EXPECT_EQ(data.Head.OptionData.RecordDelay, 1);
    EXPECT_EQ(data.Head.OptionData.CallModeDisKind, 0);
    EXPECT_EQ(workspace.CurFileName(), "new.rdt");
    EXPECT_TRUE(workspace.IsNewFile());
    // Loading a template must not count as a change by the user, or the program would take an
    // untouched new file for an edited one.
    EXPECT_FALSE(CheckDataChanged(workspace));

    // This test has written no template for band 4 yet, so the four channels are what NewFile
    // provides without one, and no message appears.
    NewFile(workspace, messenger, 4);
    EXPECT_EQ(data.ChannelDadas.usedCount(), 4);
    EXPECT_EQ(takeTold(), QStringList());

    // The last ARC4 key is its number and 10 bytes of key, at the end of the stream.
    const QByteArray cut = handBuiltStream(CurrentFileVersion).chopped(1);
    // Without its last byte the template is damaged. NewFile must report that and still end with
    // the same four channels, not with a half-read data set.
    folder.write("Init/DE5VUR2_4.rdt", framed(cut));
    NewFile(workspace, messenger);
    EXPECT_EQ(data.ChannelDadas.usedCount(), 4);
    const QString lastKey =
        GetLangText(T(109010, "%1, row %2")).arg(GetLangText(T(12010, "ARC4 Keys"))).arg(255) + ", " +
        GetLangText(T(10702, "Key"));
    // The message names where the key begins, not where the data ends. If the whole stream had
    // 1000 bytes, cut has 999 and the key starts at 9 + 999 + 1 - 10 = 999.
    EXPECT_EQ(takeTold(),
              QStringList{streamError + '\n' +
                          GetLangText(T(111170, "%1: the stream ends inside what begins at byte…"))
                              .arg(lastKey)
                              .arg(9 + cut.size() + 1 - 10)});
}

} // namespace
} // namespace radio::test

/*
 * Follows a data set from its defaults through the workspace that owns it, and the program
 * settings through their files. The workspace tests run in a temporary program folder: they write
 * files such as Default.ini there, call InitAllData() and look at the data that results. A saved
 * default channel thus reaches new channels only by way of the file. The settings tests build a
 * new object to prove that a value was stored and not just remembered.
 */
#include "model/defaults.h"
#include "model/lookups.h"
#include "model/packed_form.h"
#include "model/workspace.h"
#include "support/data_builders.h"
#include "support/program_folders.h"

#include <gmock/gmock.h>

namespace radio {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(Defaults, FollowTheBand)
{
    const DataSet data = newDataSet(3);
    // Two ordinary channels and the two VFO rows.
    EXPECT_EQ(data.ChannelDadas.usedCount(), 4);
    EXPECT_EQ(data.ChannelDadas[0].RX_Fre, 435);
    EXPECT_EQ(data.ChannelDadas[VfoBRow].RX_Fre, 145);
    EXPECT_EQ(data.ChannelDadas[VfoBRow].Name.text(), "Channel VFO B");
    EXPECT_EQ(data.ChannelDadas[VfoBRow].ID, 4002);
    EXPECT_DOUBLE_EQ(data.Wander_CHs[0].TX_Freq, 434.9);
    // The same four band edges in opposite order: the repeater ranges begin with the lower band,
    // the VFO scan ranges with the upper one.
    EXPECT_THAT(data.AutoRepFreq, ElementsAre(144, 146, 430, 440));
    EXPECT_THAT(data.Head.OptionData.VfoScanFreq, ElementsAre(430, 440, 144, 146));
}

TEST(Defaults, NumberTheRowsEachListInItsOwnWay)
{
    const DataSet data = newDataSet();
    // Some lists number their rows from 1 and others from 0; stored files carry these numbers, so
    // the difference has to stay.
    EXPECT_EQ(data.GCall_List[5].ID, 6);
    EXPECT_EQ(data.Tone2_Decodes[5].ID, 5);
    EXPECT_EQ(data.Head.Tone5Data.Info[99].ID, 100);
    EXPECT_EQ(data.PreSMSs[5].TextSlot, 5);
    EXPECT_EQ(data.Head.OneKeyData.OneKeys[12].MenuType, 13);
    // The numbers start again at 1 after 13, so row 13 doesn't get 14.
    EXPECT_EQ(data.Head.OneKeyData.OneKeys[13].MenuType, 1);
    EXPECT_EQ(data.Contacts.usedCount(), 1);
    EXPECT_EQ(data.RX_Contacts.usedCount(), 0);
}

TEST(Workspace, ANewDataSetEmptiesTheListsButKeepsFieldsWithoutADefault)
{
    const test::TempProgramFolder folder;
    Workspace workspace(folder);
    // Taken before InitAllData() and read after it, so the workspace must refill its data set in
    // place and not put another object there.
    DataSet& data = workspace.data();
    test::putRoamingChannel(data, 200, "Far");
    test::fillContactDatabase(data, 10);
    data.Head.OptionData.TOT = 4;
    data.APRSData.AprsAltitude = 900;
    workspace.setFileName("mine.rdt");

    workspace.InitAllData(13);
    EXPECT_TRUE(data.Wander_CHs[200].WCName.isEmpty());
    EXPECT_EQ(data.RX_Contacts.usedCount(), 0);
    EXPECT_EQ(data.Head.OptionData.TOT, 0);
    // No default exists for this field, so it keeps the value of the previous data set, whereas
    // TOT returns to 0.
    EXPECT_EQ(data.APRSData.AprsAltitude, 900);
    EXPECT_EQ(workspace.CurFileName(), "new.rdt");
    // The copy is renewed as well, so a new data set doesn't look changed.
    EXPECT_TRUE(workspace.FileCopy() == data);
    EXPECT_EQ(workspace.templatePath(), folder.file("Init/DE5VUR2_13.rdt"));
}

TEST(Workspace, NewChannelsStartFromTheSavedDefaultChannel)
{
    const test::TempProgramFolder folder;
    Workspace workspace(folder);
    CHData channel = workspace.DefaultChannel();
    channel.CC = 9;
    // A packed channel has 221 bytes. Saving must replace exactly these and leave what follows in
    // the file.
    folder.write("Default.ini", QByteArray(221, 'x') + "tail");
    ASSERT_TRUE(workspace.SaveDefaultChannel(channel));
    EXPECT_EQ(folder.read("Default.ini").mid(221), "tail");

    workspace.InitAllData();
    EXPECT_EQ(workspace.data().ChannelDadas[1].CC, 9);
    const CHData fresh = GetDefaultChannel(workspace.data(), workspace.DefaultChannel(), 7);
    // The ID comes from the row, 7 + 1, but the name is the first free one: "Channel 1" and
    // "Channel 2" are taken. Valid stays 0 until the caller puts the channel to use.
    EXPECT_EQ(std::tuple(fresh.ID, fresh.Valid, fresh.Name.text()), std::tuple(8, 0, "Channel 3"));

    // With 220 bytes the file is one short of a channel, so the built-in default with CC 1 applies
    // again.
    folder.write("Default.ini", pack(channel).chopped(1));
    workspace.InitAllData();
    EXPECT_EQ(workspace.data().ChannelDadas[1].CC, 1) << "a short file counts as unreadable";
}

TEST(Workspace, ANewChannelIsInNoScanList)
{
    const test::TempProgramFolder folder;
    Workspace workspace(folder);
    CHData inLists = BuildDefaultChannel(bandLimits(0));
    // No file at all, eight times list row 0, and a mixture. The case without a file has to come
    // first, because the later ones leave Default.ini in the folder.
    const std::optional<ChScanListSlots> savedSlots[] = {
        std::nullopt, ChScanListSlots{0, 0, 0, 0, 0, 0, 0, 0}, ChScanListSlots{2, 4, 255, 1, 0, 0, 0, 0}};
    for (const std::optional<ChScanListSlots>& saved : savedSlots) {
        SCOPED_TRACE(saved ? saved->front() : -1);
        if (saved) {
            inLists.ScanList = *saved;
            folder.write("Default.ini", pack(inLists));
        }
        workspace.InitAllData();
        DataSet& data = workspace.data();
        for (const int row : {0, 1, VfoARow, VfoBRow})
            EXPECT_THAT(data.ChannelDadas[row].ScanList, Each(NoScanList)) << row;
        EXPECT_THAT(workspace.DefaultChannel().ScanList, Each(NoScanList));

        test::putZone(data, 0, "Zone", {0, 1});
        test::putScanList(data, 0, "Scan", {0});
        // Lists 0 and 2 now exist, so slots naming them would be valid references; the new channel
        // must still start without them.
        test::putScanList(data, 2, "Other", {1});
        EXPECT_THAT(GetDefaultChannel(data, inLists, 5).ScanList, Each(NoScanList));
    }
    ASSERT_TRUE(workspace.SaveDefaultChannel(inLists));
    // The slots are cleared in the file too, not only on reading. They are the 8 bytes from offset
    // 118 of the packed channel, and 0xFF is the free slot.
    EXPECT_EQ(folder.read("Default.ini").sliced(118, 8), QByteArray(8, '\xFF'));
}

TEST(ProgramSettings, SurviveARestartAndGarbledFiles)
{
    const test::TempProgramFolder folder;
    // Values that can't be used give the default: "maybe" leaves the first run on and port 70000
    // becomes 0. A 1 doesn't switch SameName on, and the hexadecimal number is accepted.
    folder.write("language/mysetup.ini",
                 "[language]\nIsFirstRun=maybe\ncomPort=70000\nSameName=1\nPrivacyValue=0x12AB");
    folder.write("Init.EXT", "\x01\x01");
    ProgramSettings first(folder);
    EXPECT_TRUE(first.IsFirstRun());
    EXPECT_FALSE(first.SameName());
    EXPECT_EQ(first.CommPort(), 0);
    EXPECT_EQ(first.PrivacyValue(), 0x12AB);
    EXPECT_FALSE(first.extendedFlags().shows(ContactField::City));

    first.endFirstRun();
    first.setCommPort(200);
    first.setLastFile("/data/中文.rdt");
    ASSERT_TRUE(first.setSameName(true));
    ASSERT_TRUE(first.SaveExtended({.TalkGroupColumns = {0, 0, 1, 0, 0}}));
    // The flags fill a file of 100 bytes, one per flag, so the third column sets byte 2; the
    // two-byte file from before is replaced whole.
    EXPECT_EQ(folder.read("Init.EXT"), QByteArray(100, 0).replace(2, 1, "\x01"));

    // Built from the folder alone, so it can only know what the first object wrote.
    const ProgramSettings second(folder);
    EXPECT_EQ(std::tuple(second.IsFirstRun(), second.CommPort(), second.SameName(), second.LastFile()),
              std::tuple(false, 200, true, "/data/中文.rdt"));
    EXPECT_TRUE(second.extendedFlags().shows(ContactField::Prov));
}

TEST(ProgramSettings, TheFirstItemChoosesTheEdition)
{
    const test::TempProgramFolder folder;
    const std::pair<const char*, Edition> cases[] = {
        {"Soft_English,more", Edition::ExportEnglish},
        {"\"Dero_VUdeza\"\r\n", Edition::ExportTraditionalChinese},
        {"Soft_China\nSoft_English", Edition::Domestic},
        {"", Edition::Domestic},
    };
    for (const auto& [content, edition] : cases) {
        folder.write("CountryData.ini", content);
        // A new object for each case, made after the file was written.
        EXPECT_EQ(ProgramSettings(folder).edition(), edition) << content;
    }
}

} // namespace
} // namespace radio

#include "codec_fixture.h"

#include "support/record_leaves.h"

#include <set>

namespace radio::test {
namespace {

using SentSettings = Codec;

/// The radio holds these only within a range, or reads them only beside another value: they are filled and
/// changed so.
void keepWithinTheRadio(std::vector<Leaf>& leaves, DataSet& data)
{
    const auto within = [&](auto& field, auto filled, auto changed) {
        Leaf& leaf = *std::ranges::find(leaves, &field, &Leaf::address);
        leaf.fill = [&field, filled] { field = filled; };
        leaf.change = [&field, changed] { field = changed; };
    };
    DTMFData& dtmf = data.Head.DTMFData;
    within(dtmf.InterCode, 11, 10); // keys B and A
    within(dtmf.GroupCode, 11, 10);
    within(dtmf.ID, u"123", u"456");
    Tone5Data& five = data.Head.Tone5Data;
    for (Tone5InfoData* code : {&five.InfoStart, &five.InfoEnd})
        within(code->ToneLong, 70, 30);
    for (Tone5InfoData& code : five.Info)
        within(code.ToneLong, 70, 30);
    // The key's content is then a state text.
    for (OneKeysData& key : data.Head.OneKeyData.OneKeys)
        within(key.CallKind, HotKeyStateText, 0);
}

/// The leaves that the radio does not hold.
std::set<const void*> notSent(DataSet& data)
{
    OptionData& option = data.Head.OptionData;
    AlertData& alert = data.Head.AlertData;
    ContactData& target = alert.AlarmContact;
    APRSData& aprs = data.APRSData;
    Tone5Data& five = data.Head.Tone5Data;
    Tone2Data& two = data.Head.Tone2Data;
    // A CSV list of the optional settings sets the first two, and the APRS settings keep what the radio uses;
    // the others are flags of files, kept in them only.
    std::set<const void*> found =
        leafAddresses(option.AprsUpDate, option.AprsTxFreq, option.Scan_Pri_Current, option.GroupCallS_Ext,
                      option.Contact_Compression, option.RX_Contact_Compression, option.File_Optimization);
    // The radio has no place for these.
    found.merge(leafAddresses(data.OptionExData.SctTxTalkAliasKind, data.OptionExData.ExTxTalkAliasName,
                              aprs.DigiUpId, aprs.DigiUpAttr, aprs.AnaAprsBusy, aprs.HideUpId,
                              aprs.HideUpAttr, aprs.AprsAltUnit, two.Decode_FirstTone, two.Decode_SecondTone,
                              two.Decode_ACK, alert.AlarmSms, alert.StunSms, alert.KillSms, alert.WakeSms));
    // The alarm target is a call type, a name, a city, an ID and an alert.
    found.merge(leafAddresses(target.ID, target.Valid, target.CallSign, target.Prov, target.Country,
                              target.Remarks, target.MyFriend));
    // The PTT-ID codes are tones alone; the encode codes have tones and a name.
    for (Tone5InfoData* code : {&five.InfoStart, &five.InfoEnd})
        found.merge(leafAddresses(code->ID, code->Valid, code->CodeType, code->ToneShow));
    for (Tone5InfoData& code : five.Info)
        found.merge(leafAddresses(code.ID, code.CodeType));
    // The radio numbers these entries by their place.
    for (Tone2InfData& code : two.Inf)
        found.merge(leafAddresses(code.ID));
    for (SContentData& state : data.Head.OneKeyData.S_Content)
        found.merge(leafAddresses(state.ID));
    // The APRS settings of a sibling model, which files carry over.
    found.merge(leafAddresses(data.M71APRSData));
    return found;
}

// A setting that a write leaves out, or that a read does not give back, is lost on the way to the radio. Each
// leaf is changed alone, in settings whose every entry is in use, and read into the settings before the
// change.
TEST_F(SentSettings, AWriteSendsEveryLeafOfTheSettingsAndAReadGivesItBack)
{
    SettingsLeaves settings(data);
    keepWithinTheRadio(settings.list.leaves, data);
    const std::set<const void*> exceptions = notSent(data);
    std::set<const void*> skipped;
    datafile::forEachComparedSettings([&](const QString&, auto& record) { addInnerEntries(record, skipped); },
                                      data);
    std::vector<Leaf> leaves;
    for (const Leaf& leaf : settings.list.leaves) {
        leaf.fill();
        // No format gives the reserved fields a meaning.
        if (!skipped.contains(leaf.address) &&
            !settings.names.at(leaf.address).section(u'.', -1).startsWith("Reserve"))
            leaves.push_back(leaf);
    }
    const DataSet filled = data;
    ASSERT_NO_THROW(encode()) << qPrintable(messenger.told.join(u' '));
    const MemoryImage filledImage = std::move(image);
    // Each read goes into the data set that the one before gave, whose lists no other copy shares.
    data = GetAllFromCommData(filledImage, 0, filled, context).value();
    const auto takeFilledSettings = [&] {
        datafile::forEachComparedSettings(
            [](const QString&, auto& record, const auto& before) { record = before; }, data, filled);
    };

    for (const Leaf& leaf : leaves) {
        const QString& name = settings.names.at(leaf.address);
        takeFilledSettings();
        leaf.change();
        const QString sentValue = leaf.value();
        ASSERT_NO_THROW(encode()) << qPrintable(name) << ": " << qPrintable(messenger.told.join(u' '));
        takeFilledSettings();
        data = GetAllFromCommData(image, 0, std::move(data), context).value();
        const bool sent = !sendsTheSame(image, filledImage);
        if (exceptions.contains(leaf.address)) {
            EXPECT_FALSE(sent) << qPrintable(name) << " is no longer an exception";
        } else {
            EXPECT_TRUE(sent) << qPrintable(name) << ": a write does not send it";
            EXPECT_EQ(leaf.value(), sentValue) << qPrintable(name) << " does not read back";
        }
    }
}

} // namespace
} // namespace radio::test

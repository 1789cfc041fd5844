#include "datafile/changes.h"
#include "datafile/file_stream.h"
#include "model/defaults.h"
#include "support/record_leaves.h"

#include <gtest/gtest.h>

#include <set>

namespace radio::test {
namespace {

/// The leaves that the change test compares and that no data file keeps.
std::set<const void*> notKept(DataSet& data)
{
    OptionData& option = data.Head.OptionData;
    Tone5Data& five = data.Head.Tone5Data;
    Tone2Data& two = data.Head.Tone2Data;
    AlertData& alert = data.Head.AlertData;
    // A CSV list of the optional settings sets these two; the APRS settings keep what the radio uses.
    std::set<const void*> found = leafAddresses(option.AprsUpDate, option.AprsTxFreq);
    // Of these, a window edits only the user tone set (DefineTS).
    found.merge(leafAddresses(five.Reserved0, five.DefineTS, five.InfoStart.CodeType, five.InfoStart.ToneShow,
                              five.InfoEnd.CodeType, five.InfoEnd.ToneShow, two.Decode_FirstTone,
                              two.Decode_SecondTone, two.Decode_ACK, alert.AlarmContact.Name,
                              alert.AlarmContact.City, alert.AlarmContact.Ring, alert.AlarmSms, alert.StunSms,
                              alert.KillSms, alert.WakeSms));
    // A file numbers these entries by their place.
    for (Tone2InfData& entry : two.Inf)
        found.merge(leafAddresses(entry.ID));
    for (SContentData& state : data.Head.OneKeyData.S_Content)
        found.merge(leafAddresses(state.ID));
    return found;
}

// A setting that the change test compares and a save leaves out is lost at every save, though the program
// asks to save it. Each leaf is changed alone, in settings whose every entry is in use.
TEST(KeptSettings, ADataFileKeepsEveryLeafOfTheSettingsThatTheChangeTestCompares)
{
    DataSet data = newDataSet();
    const SettingsLeaves settings(data);
    const std::vector<Leaf>& leaves = settings.list.leaves;
    const std::map<const void*, QString>& names = settings.names;
    const std::set<const void*> exceptions = notKept(data);

    for (const Leaf& leaf : leaves)
        leaf.fill();
    const DataSet filled = data;
    const datafile::WrittenStream stream = datafile::Set_FileData_Ver(filled);
    ASSERT_FALSE(stream.unfit);
    int exceptionsMet = 0;
    for (const Leaf& leaf : leaves) {
        data = filled;
        leaf.change();
        const datafile::WrittenStream changed = datafile::Set_FileData_Ver(data);
        ASSERT_FALSE(changed.unfit) << qPrintable(names.at(leaf.address));
        const bool seen = !datafile::isSameData(data, filled);
        const bool kept = changed.bytes != stream.bytes;
        if (exceptions.contains(leaf.address)) {
            ++exceptionsMet;
            EXPECT_TRUE(seen && !kept) << qPrintable(names.at(leaf.address)) << " is no longer an exception";
        } else {
            EXPECT_EQ(kept, seen) << qPrintable(names.at(leaf.address))
                                  << (seen ? ": the change test sees it, a data file does not keep it"
                                           : ": a data file keeps it, the change test does not see it");
        }
    }
    EXPECT_EQ(exceptionsMet, std::ssize(exceptions));
}

} // namespace
} // namespace radio::test

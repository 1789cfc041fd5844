#include "datafile/changes.h"
#include "datafile/file_stream.h"
#include "model/defaults.h"
#include "model/packed_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace radio::test {
namespace {

/// A number or a text of a settings record, and how to set it.
struct Leaf {
    const void* address;
    std::function<void()> fill; // makes it nonzero, so that the entry that holds it counts as in use
    std::function<void()> change; // then sets it to something else
};

/// The leaves of records in packed order.
class LeafList : public PackedWalker<LeafList> {
public:
    template <typename Number>
    void number(Number& value)
    {
        leaves.push_back({&value, [&value] { value = value != 0 ? value : 1; }, [&value] { value = 0; }});
    }

    template <int N>
    void text(FixedText<N>& field)
    {
        leaves.push_back({&field, [&field] { field = u"A"; }, [&field] { field = u"B"; }});
    }

    std::vector<Leaf> leaves;
};

std::set<const void*> addresses(auto&... fields)
{
    LeafList list;
    list(fields...);
    std::set<const void*> found;
    for (const Leaf& leaf : list.leaves)
        found.insert(leaf.address);
    return found;
}

/// The leaves that the change test compares and that no data file keeps.
std::set<const void*> notKept(DataSet& data)
{
    OptionData& option = data.Head.OptionData;
    Tone5Data& five = data.Head.Tone5Data;
    Tone2Data& two = data.Head.Tone2Data;
    AlertData& alert = data.Head.AlertData;
    // A CSV list of the optional settings sets these two; the APRS settings keep what the radio uses.
    std::set<const void*> found = addresses(option.AprsUpDate, option.AprsTxFreq);
    // Of these, a window edits only the user tone set (DefineTS).
    found.merge(addresses(five.Reserved0, five.DefineTS, five.InfoStart.CodeType, five.InfoStart.ToneShow,
                          five.InfoEnd.CodeType, five.InfoEnd.ToneShow, two.Decode_FirstTone,
                          two.Decode_SecondTone, two.Decode_ACK, alert.AlarmContact.Name,
                          alert.AlarmContact.City, alert.AlarmContact.Ring, alert.AlarmSms, alert.StunSms,
                          alert.KillSms, alert.WakeSms));
    // A file numbers these entries by their place.
    for (Tone2InfData& entry : two.Inf)
        found.merge(addresses(entry.ID));
    for (SContentData& state : data.Head.OneKeyData.S_Content)
        found.merge(addresses(state.ID));
    return found;
}

/// "OptionExData TotPreEn", or the leaf's place in its record where it has no key.
std::map<const void*, QString> leafNames(DataSet& data, const std::vector<std::pair<QString, int>>& records,
                                         const std::vector<Leaf>& leaves)
{
    std::map<const void*, QString> names;
    auto leaf = leaves.begin();
    for (const auto& [record, count] : records) {
        for (int index = 0; index < count; ++index, ++leaf)
            names[leaf->address] = QString("%1 leaf %2").arg(record).arg(index);
    }
    const auto byKey = [&](const QString& record, auto& fields) {
        optionFields([&](const char* key, auto& member) { names[&member] = record + " " + key; }, fields);
    };
    byKey("OptionData", data.Head.OptionData);
    byKey("OptionExData", data.OptionExData);
    return names;
}

// A setting that the change test compares and a save leaves out is lost at every save, though the program
// asks to save it. Each leaf is changed alone, in settings whose every entry is in use.
TEST(KeptSettings, ADataFileKeepsEveryLeafOfTheSettingsThatTheChangeTestCompares)
{
    DataSet data = newDataSet();
    LeafList list;
    std::vector<std::pair<QString, int>> records;
    const auto walk = [&](const QString& name, auto& record) {
        const std::size_t before = list.leaves.size();
        list(record);
        records.emplace_back(name, int(list.leaves.size() - before));
    };
    HeadData& head = data.Head;
    walk("Tone5Data", head.Tone5Data);
    walk("DTMFData", head.DTMFData);
    walk("Tone2Data", head.Tone2Data);
    walk("OptionData", head.OptionData);
    walk("AlertData", head.AlertData);
    walk("OneKeyData", head.OneKeyData);
    walk("OptionExData", data.OptionExData);
    walk("OptToneTipData", data.OptToneTipData);
    walk("APRSData", data.APRSData);
    walk("M71APRSData", data.M71APRSData);
    walk("GpsExampleText", data.GpsExampleText);
    walk("AutoRepFreq", data.AutoRepFreq);
    walk("AutoRepFreqs", data.AutoRepFreqs);
    const std::map<const void*, QString> names = leafNames(data, records, list.leaves);
    const std::set<const void*> exceptions = notKept(data);

    for (const Leaf& leaf : list.leaves)
        leaf.fill();
    const DataSet filled = data;
    const datafile::WrittenStream stream = datafile::Set_FileData_Ver(filled);
    ASSERT_FALSE(stream.unfit);
    int exceptionsMet = 0;
    for (const Leaf& leaf : list.leaves) {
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

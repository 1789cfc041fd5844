#include "datafile/file_stream.h"
#include "model/defaults.h"
#include "model/packed_form.h"
#include "sibling/file_models.h"
#include "support/filled_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace radio::test {
namespace {

/// Sets one leaf of a record, found by its place in packed order, to a value that the stream cannot store
/// as it is. `count` ends as the number of leaves of the kind, and `widened` is the place of the one set
/// among all the leaves that the walk passed.
class Widener : public PackedWalker<Widener> {
public:
    enum Kind { Numbers, Texts };

    Widener(Kind kind, int target, double value) : m_kind(kind), m_target(target), m_value(value) {}

    template <typename Number>
    void number(Number& field)
    {
        const int place = m_passed++;
        // A byte that the record holds in a byte fits every field of the stream; so does a flag.
        if constexpr (sizeof(Number) > 1) {
            if (m_kind == Numbers && count++ == m_target) {
                field = static_cast<Number>(m_value);
                widened = place;
            }
        }
    }

    /// A character of code page 1252 that code page 936 does not give back.
    template <int N>
    void text(FixedText<N>& field)
    {
        const int place = m_passed++;
        if (m_kind == Texts && count++ == m_target) {
            field = u"\u00e9";
            widened = place;
        }
    }

    int count = 0;
    int widened = -1;

private:
    Kind m_kind;
    int m_target;
    double m_value;
    int m_passed = 0;
};

/// A record of the data set, or a filled row of a list, in a data set that saves it without a word.
struct Record {
    QString name;
    DataSet base;
    std::function<void(DataSet&, Widener&)> walk;
    QStringList leaves; // the name of each leaf that `walk` passes, in its order
    std::function<void(CheckedLists&)> checked = [](CheckedLists&) {}; // adds the list of a filled row
};

/// A data set that stores every field of the settings and of the lists within them, and saves without a word.
DataSet everyFieldStored()
{
    DataSet data = newDataSet();
    HeadData& head = data.Head;
    head.Tone5Data.InfoCode[0] = {.CodeType = 1, .ToneCount = 1};
    for (Tone5InfoData* code : {&head.Tone5Data.InfoStart, &head.Tone5Data.InfoEnd})
        code->ToneCount = 1;
    head.Tone5Data.Info[0] = {.ID = 1, .Valid = 1, .ToneCount = 1, .ToneLong = 70};
    for (DTMFEncInfoData* code : {&head.DTMFData.EncInfo[0], &head.DTMFData.EncStart, &head.DTMFData.EncEnd,
                                  &head.DTMFData.Kill, &head.DTMFData.Stun}) {
        code->Code = u"1";
        code->Length = 1;
    }
    head.Tone2Data.Inf[0] = {.ID = 1, .Valid = 1, .FirstTone = 300};
    head.OneKeyData.S_Content[0] = {.Valid = 1, .ID = 1};
    head.OneKeyData.Q_Call[0] = {.Kind = 1, .Call_ID = 1};
    head.OneKeyData.OneKeys[0].CallList = 1;
    data.AutoRepFreqs[0] = 5;
    return data;
}

QString describeAll(const std::vector<FieldPlace>& places)
{
    QStringList described;
    for (const FieldPlace& place : places)
        described << describe(place);
    return described.join("; ");
}

/// The settings records, and a filled row of each list that the list guards walk, so that a list whose
/// captions are missing fails by its name.
std::vector<Record> everyRecord()
{
    const DataSet base = everyFieldStored();
    const auto settings = [&](const char* name, std::function<void(DataSet&, Widener&)> walk,
                              QStringList leaves) {
        return Record{name, base, std::move(walk), leaves};
    };
    std::vector<Record> records{
        settings(
            "HeadData", [](DataSet& d, Widener& w) { w(d.Head); }, leafNames(base.Head)),
        settings(
            "OptionExData", [](DataSet& d, Widener& w) { w(d.OptionExData); }, leafNames(base.OptionExData)),
        settings(
            "OptToneTipData", [](DataSet& d, Widener& w) { w(d.OptToneTipData); },
            leafNames(base.OptToneTipData)),
        settings(
            "APRSData", [](DataSet& d, Widener& w) { w(d.APRSData); }, leafNames(base.APRSData)),
        settings(
            "M71APRSData", [](DataSet& d, Widener& w) { w(d.M71APRSData); }, leafNames(base.M71APRSData)),
        settings(
            "DataSet", [](DataSet& d, Widener& w) { w(d.GpsExampleText, d.AutoRepFreq, d.AutoRepFreqs); },
            leafNames(base.GpsExampleText, "GpsExampleText") + leafNames(base.AutoRepFreq, "AutoRepFreq") +
                leafNames(base.AutoRepFreqs, "AutoRepFreqs")),
    };
    forEachFilledList([&](const auto& list) {
        DataSet data = referencedRows();
        const int row = firstEmptyRow(data.*list.table);
        fillRow(data, list, row);
        QStringList leaves = leafNames((data.*list.table)[row]);
        records.push_back({rowPlace(list, row), std::move(data),
                           [list, row](DataSet& d, Widener& w) { w(editRow(d.*list.table, row)); },
                           std::move(leaves), [list](CheckedLists& checked) { checked.add(list); }});
    });
    return records;
}

class FieldNames : public testing::Test {
protected:
    /// For each leaf of each record alone, what `messages(widened data)` names, which must be a field.
    /// Returns the number of leaves that gave a message.
    int expectEveryMessageNamesAField(Widener::Kind kind, double value,
                                      const std::function<std::vector<FieldPlace>(const DataSet&)>& messages)
    {
        int named = 0;
        CheckedLists checked("the check that each message names a field");
        for (const auto& [name, base, walk, leaves, isChecked] : records) {
            isChecked(checked);
            Widener counter(kind, -1, 0);
            DataSet scratch = base;
            walk(scratch, counter);
            for (int leaf = 0; leaf < counter.count; ++leaf) {
                DataSet data = base;
                Widener widener(kind, leaf, value);
                walk(data, widener);
                const std::vector<FieldPlace> places = messages(data);
                named += !places.empty();
                const QString widened = leaves.value(widener.widened, QString("leaf %1").arg(leaf));
                for (const FieldPlace& place : places)
                    EXPECT_TRUE(place.field) << qPrintable(name) << ", " << qPrintable(widened) << ": "
                                             << qPrintable(describeAll(places));
            }
        }
        checked.expectEveryList();
        return named;
    }

    /// Where the first refusal and every note stand.
    static std::vector<FieldPlace> placesOf(const auto& stream)
    {
        std::vector<FieldPlace> places;
        if (stream.unfit)
            places.push_back(stream.unfit->place);
        for (const datafile::ChangedValue& change : stream.changes)
            places.push_back(change.place);
        return places;
    }

    static std::vector<FieldPlace> savedPlaces(const DataSet& data)
    {
        return placesOf(datafile::Set_FileData_Ver(data));
    }

    const std::vector<Record> records = everyRecord();
};

// A note or a refusal that names a list but no field leaves the user to search the whole list or dialog.
TEST_F(FieldNames, EveryNumberThatASaveCannotStoreAsItIsIsNamedByItsField)
{
    for (const Record& record : records)
        ASSERT_TRUE(savedPlaces(record.base).empty())
            << qPrintable(record.name) << ": " << qPrintable(describeAll(savedPlaces(record.base)));
    // -1: a one-byte field stores 0, a wider one refuses it. A decimal with more decimals than any field
    // keeps, 1.004 MHz and 0.4 Hz, is stored rounded.
    EXPECT_GT(expectEveryMessageNamesAField(Widener::Numbers, -1, savedPlaces), 300);
    EXPECT_GT(expectEveryMessageNamesAField(Widener::Numbers, 1.0040004, savedPlaces), 10);
}

TEST_F(FieldNames, EveryTextThatTheOpenKeepsOtherwiseIsNamedByItsField)
{
    const auto reread = [](const DataSet& data) {
        const datafile::WrittenStream stream = datafile::Set_FileData_Ver(data);
        setAnsiCodePage(CodePage::SimplifiedChinese);
        const datafile::ReadStream read =
            datafile::Get_FileData_Ver(stream.bytes, CurrentFileVersion, newDataSet());
        setAnsiCodePage(CodePage::Western);
        return placesOf(read);
    };
    EXPECT_GT(expectEveryMessageNamesAField(Widener::Texts, 0, reread), 40);
}

} // namespace
} // namespace radio::test

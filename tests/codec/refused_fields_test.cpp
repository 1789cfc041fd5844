#include "codec_fixture.h"

#include "model/field_captions.h"
#include "platform/code_page.h"
#include "support/filled_rows.h"
#include "support/record_leaves.h"

#include <limits>
#include <set>

namespace radio::test {
namespace {

/// What a leaf is set to: a number below 0 or at the top of its type; a text of a character that is no digit
/// and one that the Western code page lacks.
enum class Spoil { Negative, Largest, Foreign };

/// Sets the leaf at `target`, counted in packed order, as `spoil` says. `addresses` ends as those of all
/// leaves.
class Spoiler : public PackedWalker<Spoiler> {
public:
    Spoiler(int target, Spoil spoil) : m_target(target), m_spoil(spoil) {}

    template <typename Number>
    void number(Number& field)
    {
        if (isTarget(field) && m_spoil != Spoil::Foreign)
            field = m_spoil == Spoil::Negative ? static_cast<Number>(-1) : std::numeric_limits<Number>::max();
    }

    template <int N>
    void text(FixedText<N>& field)
    {
        if (isTarget(field) && m_spoil == Spoil::Foreign)
            field = u"G\u4e2d";
    }

    std::vector<const void*> addresses;

private:
    bool isTarget(const auto& field)
    {
        addresses.push_back(&field);
        return std::ssize(addresses) - 1 == m_target;
    }

    int m_target;
    Spoil m_spoil;
};

/// A data set that uses the first entry of every list and writes without a refusal.
DataSet everyListUsed()
{
    DataSet data = newDataSet();
    HeadData& head = data.Head;
    Tone5Data& fiveTone = head.Tone5Data;
    fiveTone.InfoCode[0] = {.CodeType = 1, .ToneCount = 1};
    fiveTone.InfoCode[0].Tones = u"1";
    fiveTone.Info[0] = {.ID = 1, .Valid = 1};
    for (Tone5InfoData* code : {&fiveTone.InfoStart, &fiveTone.InfoEnd, &fiveTone.Info[0]}) {
        code->ToneCount = 1;
        code->ToneLong = 70;
        code->Tones = u"1";
    }
    head.Tone2Data.Inf[0] = {.ID = 1, .Valid = 1, .FirstTone = 300};
    DTMFData& dtmf = head.DTMFData;
    for (DTMFEncInfoData* code : {&dtmf.EncInfo[0], &dtmf.EncStart, &dtmf.EncEnd, &dtmf.Kill, &dtmf.Stun}) {
        code->Code = u"1";
        code->Length = 1;
    }
    head.OneKeyData.S_Content[0] = {.Valid = 1, .ID = 1};
    head.OneKeyData.S_Content[0].Content = u"State";
    putChannel(data, 0, "Channel");
    putRadioID(data, 0, "Radio", 1234567);
    putZone(data, 0, "Zone", {0});
    putScanList(data, 0, "Scan", {0});
    data.CBs.edit(0) = {.ID = 1, .Valid = 1, .Num = 1};
    data.CBs.edit(0).CallID = u"1";
    putContact(data, 0, "Group", 91);
    data.RX_Contacts.edit(0) = data.Contacts[0];
    putGroupList(data, 0, "Groups", {0});
    putMessage(data, 0, "Message");
    data.FMDadas.edit(0) = {.ID = 1, .Valid = 1, .RxFre = 88.5};
    data.Tone2_Decodes.edit(0) = {.Valid = 1, .FirstTone = 300};
    data.DTMF_Decodes.edit(0) = {.Valid = 1};
    data.DTMF_Decodes.edit(0).ID = u"123";
    data.Tone5_Decodes.edit(0) = {.Valid = 1};
    data.Tone5_Decodes.edit(0).UncodeTones = u"12345";
    putRoamingChannel(data, 0, "Roam");
    putRoamingZone(data, 0, "Roam Zone", {0});
    return data;
}

/// The caption of the field at `address`: one of the settings or of an entry of a list that they hold, or one
/// of `record`.
std::optional<FieldCaption> captionOf(const DataSet& data, const auto& record, const void* address)
{
    std::optional<FieldCaption> caption = captionIn(data, address);
    if constexpr (Captioned<std::remove_cvref_t<decltype(record)>>) {
        if (!caption)
            caption = captionIn(record, address);
    }
    const auto inEntries = [&](const auto& entries) {
        for (const auto& entry : entries) {
            if (!caption)
                caption = captionIn(entry, address);
        }
    };
    const HeadData& head = data.Head;
    inEntries(head.Tone5Data.InfoCode);
    inEntries(head.Tone5Data.Info);
    inEntries(head.DTMFData.EncInfo);
    inEntries(head.Tone2Data.Inf);
    inEntries(head.OneKeyData.S_Content);
    inEntries(head.OneKeyData.OneKeys);
    return caption;
}

QString described(const std::vector<UnfitValue>& refusals)
{
    QStringList lines;
    for (const UnfitValue& unfit : refusals)
        lines << describe(unfit.place) + ": " + unfit.value;
    return lines.join("; ");
}

// A write that refuses a value names it by its list, its row and its field, so that the user can find and
// mend it: a field without a caption would leave only its list. Each leaf of the settings and of a filled row
// of each list that the list guards walk is spoiled alone; the refusals must name a field, and that leaf's
// caption where it has one. Entries between the first and the last of an array are written by the same code
// as those two.
TEST(RefusedFields, EveryValueThatAWriteRefusesIsNamedByItsCaption)
{
    setAnsiCodePage(CodePage::Western);
    int refusedLeaves = 0;
    // `place` comes before the name of each leaf in a failure: "OptionExData." or "Zones (list kind 2), row
    // 2, ".
    const auto expectNamed = [&](DataSet& data, const QString& place, auto& record) {
        Spoiler walker(-1, Spoil::Negative);
        walker(record);
        const QStringList names = leafNames(record);
        std::set<const void*> inner;
        addInnerEntries(record, inner);
        const auto before = record;
        for (int leaf = 0; leaf < std::ssize(walker.addresses); ++leaf) {
            const void* address = walker.addresses[leaf];
            if (inner.contains(address) || names[leaf].section(u'.', -1).startsWith("Reserve"))
                continue;
            const QString name = place + names[leaf];
            const std::optional<FieldCaption> caption = captionOf(data, record, address);
            bool refused = false;
            for (const Spoil spoil : {Spoil::Negative, Spoil::Largest, Spoil::Foreign}) {
                Spoiler(leaf, spoil)(record);
                const std::vector<UnfitValue> refusals = radioRefusals(data);
                record = before;
                refused = refused || !refusals.empty();
                for (const UnfitValue& unfit : refusals) {
                    EXPECT_TRUE(unfit.place.field) << qPrintable(name + ": " + described(refusals));
                }
                if (caption && !refusals.empty()) {
                    EXPECT_TRUE(std::ranges::any_of(refusals,
                                                    [&](const UnfitValue& unfit) {
                                                        return unfit.place.field == caption->text &&
                                                               unfit.place.group == caption->group;
                                                    }))
                        << qPrintable(name + " is " + GetLangText(caption->text) + ": " +
                                      described(refusals));
                }
            }
            refusedLeaves += refused;
        }
    };
    DataSet settings = everyListUsed();
    ASSERT_EQ(described(radioRefusals(settings)), "");
    datafile::forEachComparedSettings(
        [&](const QString& record, auto& fields) { expectNamed(settings, record + u'.', fields); }, settings);
    CheckedLists checked("the check that each refusal names its caption");
    forEachFilledList([&](const auto& list) {
        DataSet data = referencedRows();
        const int row = firstEmptyRow(data.*list.table);
        fillRow(data, list, row);
        const QString place = rowPlace(list, row);
        ASSERT_EQ(described(radioRefusals(data)), "") << qPrintable(place);
        expectNamed(data, place + ", ", editRow(data.*list.table, row));
        checked.add(list);
    });
    checked.expectEveryList();
    EXPECT_GT(refusedLeaves, 300);
}

} // namespace
} // namespace radio::test

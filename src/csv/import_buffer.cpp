#include "csv/import_buffer.h"

#include "csv/relinking.h"
#include "model/defaults.h"
#include "model/list_checks.h"
#include "model/list_descriptions.h"

namespace radio::csv {
namespace {

/// The lists of a new data set without their first records. The settings stay the live ones, because their
/// files do not carry every field.
DataSet blankLists(const DataSet& live, const CHData& defaultChannel)
{
    DataSet blank = newDataSet(live.BandIndex());
    const CHData channel = GetDefaultChannel(live, defaultChannel, 0);
    blank.ChannelDadas.editAll([&](int, CHData& record) { record = channel; });
    InitChannelData(blank);
    blank.Person.edit(0) = {.ID = 1};
    blank.Contacts.edit(0) = {.ID = 1, .Code = 1};
    blank.FMDadas.edit(0) = {.ID = 1};
    blank.Wander_CHs.clear();
    blank.DTMF_Decodes.clear();
    blank.RomaZones.clear();
    emptyRows(blank.RomaZones, [](RomaZoneData& zone) { zone.RomaCH_Index.fill(NoMember); });
    blank.APRSData = live.APRSData;
    blank.Head.OptionData = live.Head.OptionData;
    blank.OptionExData = live.OptionExData;
    return blank;
}

/// Calls `visit(select)` for what a list kind consists of, where `select(data)` gives it of any data set.
/// The kind of a main-window list is that list's table, which its description names by `.csv`.
constexpr void forEachPart(CsvListKind kind, auto visit)
{
    using enum CsvListKind;
    const auto part = [&](auto... members) {
        visit([=](auto& data) -> auto& { return (data.*....*members); });
    };
    constexpr auto Head = &DataSet::Head;
    switch (kind) {
    case Channels:
    case RadioIDs:
    case Zones:
    case ScanLists:
    case AddressBook:
    case Contacts:
    case Messages:
    case FMChannels:
    case GroupLists:
    case ContactDatabase:
    case RoamingZones:
    case RoamingChannels:
    case PositionZones:
    case AESKeys:
    case ARC4Keys:
        return forEachList([&](const auto& list) {
            if (list.csv == kind)
                part(list.table);
        });
    case FiveToneCodes:
        return part(Head, &HeadData::Tone5Data, &Tone5Data::Info);
    case TwoToneCodes:
        return part(Head, &HeadData::Tone2Data, &Tone2Data::Inf);
    case DtmfCodes:
        return part(Head, &HeadData::DTMFData, &DTMFData::EncInfo);
    case QuickCalls:
        return part(Head, &HeadData::OneKeyData, &OneKeyData::Q_Call);
    case StatusTexts:
        return part(Head, &HeadData::OneKeyData, &OneKeyData::S_Content);
    case HotKeys:
        return part(Head, &HeadData::OneKeyData, &OneKeyData::OneKeys);
    case FiveToneDecodes:
        return part(&DataSet::Tone5_Decodes);
    case TwoToneDecodes:
        return part(&DataSet::Tone2_Decodes);
    case DtmfDecodes:
        return part(&DataSet::DTMF_Decodes);
    case Aprs:
        return part(&DataSet::APRSData);
    case OptionalSettings:
        part(Head, &HeadData::OptionData);
        return part(&DataSet::OptionExData);
    }
}

/// Is instantiated for each kind, so that the compiler's message names a kind that fails. A kind of which
/// nothing is found would be read and never stored.
template <CsvListKind Kind>
constexpr bool isStoredByTheImport()
{
    constexpr int parts = [] {
        int count = 0;
        forEachPart(Kind, [&](auto) { ++count; });
        return count;
    }();
    constexpr int descriptions = [] {
        int count = 0;
        forEachList([&](const auto& list) { count += list.csv == Kind; });
        return count;
    }();
    static_assert(parts > 0, "a CSV list kind of a main-window list is named by its description's .csv");
    static_assert(descriptions < 2, "a CSV list kind is named by the .csv of one description only");
    return true;
}

static_assert(holdsForEveryKind([]<CsvListKind Kind> { return isStoredByTheImport<Kind>(); }));

void copyList(CsvListKind kind, const DataSet& from, DataSet& to)
{
    forEachPart(kind, [&](auto select) { select(to) = select(from); });
}

/// A VFO is replaced only by a file that has a row for it, which an FM file never has.
void keepVfos(const DataSet& live, DataSet& data, ImportRefs& refs)
{
    data.FMDadas.edit(FMVfoRow) = live.FMDadas[FMVfoRow];
    for (const int row : {VfoARow, VfoBRow}) {
        if (!data.ChannelDadas.used(row)) {
            data.ChannelDadas.edit(row) = live.ChannelDadas[row];
            refs.channels.edit(row) = namesOf(live, live.ChannelDadas[row]);
        }
    }
}

} // namespace

ImportBuffer::ImportBuffer(const DataSet& live, const CHData& defaultChannel)
    : m_replaced(live), m_blank(blankLists(live, defaultChannel))
{
    m_staged.replaced = &m_replaced;
}

void ImportBuffer::Init_ImportBuffer(CsvListKind kind)
{
    copyList(kind, m_blank, m_staged.data);
    m_staged.refs.clear(kind);
    m_imported.set(kind, false);
}

DataSet ImportBuffer::Finish_ImportLists(const DataSet& live, bool sameName, QStringList& notes) const
{
    DataSet data = live;
    ImportRefs refs = m_staged.refs;
    for (const CsvListKind kind : AllCsvListKinds) {
        if (m_imported.hasAny(kind))
            copyList(kind, m_staged.data, data);
        else
            Save_ListRefNames(kind, live, refs);
    }
    keepVfos(live, data, refs);
    notes << Relink_ListRefs(data, {live, refs, m_imported, sameName});
    Check_ListMembers(data);
    return data;
}

} // namespace radio::csv

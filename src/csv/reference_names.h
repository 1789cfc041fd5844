#pragma once

#include "csv/csv_list_kind.h"
#include "model/data_set.h"
#include "platform/language.h"

#include <QStringList>

#include <optional>
#include <vector>

// A record refers to others by row, a file by name. This is the form in between: an export writes it, an
// import reads it, and it carries the references of a list that stays across the replacement of another.

namespace radio::csv {

/// The frequency of no channel, and the ID or call type of no contact.
inline constexpr int Unknown = -1;

/// What a hot key's target starts with when it is a quick call; the number follows.
inline constexpr QStringView QuickCallPrefix = u"QuickCall ";

/// A frequency is absent when the file has no column for it.
struct ChannelRef {
    QString name;
    std::optional<double> rx;
    std::optional<double> tx;
};

struct ContactRef {
    QString name;
    std::int16_t type = Unknown;
    std::int32_t id = Unknown;
};

/// The pieces of a cell that holds a number for each member; an empty piece has none. The whole is absent
/// when the file has no such column.
using MemberNumbers = std::optional<std::vector<std::optional<double>>>;

struct ChannelMembers {
    QStringList names;
    MemberNumbers rx;
    MemberNumbers tx;
};

/// The signalling entries of a channel, which its cells give by number.
enum class ChannelCode : std::uint8_t { Dtmf, TwoTone, FiveTone, DtmfOwnID, FiveToneOwnID, TwoToneDecode };
inline constexpr int ChannelCodeCount = int(ChannelCode::TwoToneDecode) + 1;

struct ImportRefNames {
    ContactRef contact;
    QString RadioIDName;
    QString GroupListName;
    std::array<QString, 8> ScanName;
    std::uint8_t givenCodes = 0; // a bit for each ChannelCode whose cell held a number

    bool gave(ChannelCode code) const { return (givenCodes >> int(code) & 1) != 0; }
};

struct ZoneImportRefs {
    ChannelMembers members;
    ChannelRef CurWorkCH;
    ChannelRef CurWorkCH_Sub;
};

struct ScanImportRefs {
    ChannelMembers members;
    ChannelRef PriorityCH1;
    ChannelRef PriorityCH2;
};

struct GCallImportRefs {
    QStringList Member_Names;
    MemberNumbers Member_IDs;
};

/// One entry for each row of the lists that hold references.
struct ImportRefs {
    Table<ImportRefNames, decltype(DataSet::ChannelDadas)::size()> channels;
    Table<ZoneImportRefs, decltype(DataSet::Zones)::size()> zones;
    Table<ScanImportRefs, decltype(DataSet::Scans)::size()> scanLists;
    Table<GCallImportRefs, decltype(DataSet::GCall_List)::size()> groupLists;
    Table<ContactRef, std::tuple_size_v<decltype(OneKeyData::OneKeys)>> hotKeys;
    Table<QStringList, decltype(DataSet::RomaZones)::size()> roamingZones;

    void clear(CsvListKind kind);
};

ChannelRef channelRef(const DataSet& data, int row);
ImportRefNames namesOf(const DataSet& data, const CHData& channel);

/// Notes the references that the used records of one list hold.
void Save_ListRefNames(CsvListKind kind, const DataSet& data, ImportRefs& refs);

} // namespace radio::csv

#pragma once

#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/references.h"
#include "model/text_ids.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

// What each list of the main window is, written once: its table, its name field, its tree node, its CSV kind
// and what editing it allows. Whatever maps a kind to one of these takes it from here, through withList() or
// forEachList(). What differs between lists in code (the grids' columns, the editors, the references that a
// change repairs) stays in a switch that names every kind, so that a new kind makes the compiler list it.

namespace radio {

/// The folder of the tree that holds a list's node.
enum class ListGroup { Common, Digital, Analog };

/// The name field of a list whose records have no name.
struct Nameless {};

/// What a list is, besides its table and its name field.
struct ListFacts {
    ListKind kind;
    /// The text of the tree node; the id less that of the first node is the node's number and key ("N13").
    TextId title;
    ListGroup group;
    std::optional<CsvListKind> csv = std::nullopt;
    /// The name of a record that has none, before it is made unique; empty when the list has no such name.
    std::u16string_view firstName = {};
    /// The list that references name, so that they follow records that move.
    std::optional<Target> target = std::nullopt;
    /// The last rows of the table are VFOs: they are never deleted, moved or pasted empty.
    int vfos = 0;
    /// The user may change the order of the records.
    bool movable = false;
    /// A record may be inserted, moving those below it down by one.
    bool insertable = false;
    /// Records are told apart by a number, which a pasted record would repeat, so paste is refused.
    bool numbered = false;
    /// The context menu of the grid offers Copy, Cut and Paste.
    bool clipboardMenu = false;
};

template <typename TableType, typename NameField = Nameless>
struct ListDescription : ListFacts {
    using Record = std::remove_cvref_t<decltype(std::declval<TableType>()[0])>;

    /// The rows of the table, VFOs included.
    static constexpr int rows = [] {
        if constexpr (requires { TableType::size(); })
            return TableType::size();
        else
            return static_cast<int>(std::tuple_size_v<TableType>);
    }();
    static constexpr bool named = !std::is_same_v<NameField, Nameless>;
    /// The most ANSI bytes that a name of a record takes; 0 for a list without names.
    static constexpr int nameBytes = [] {
        if constexpr (named)
            return std::remove_cvref_t<decltype(std::declval<Record&>().*
                                                std::declval<NameField>())>::capacity;
        else
            return 0;
    }();
    /// Whether records can be empty rows, which copy, paste and delete work on.
    static constexpr bool hasEmptyRows = requires(Record record) { record.Valid; };

    TableType DataSet::*table;
    /// The field that names a record; a pasted record gets a name of its own in it.
    NameField name;
};

/// A list whose records have no name.
template <typename TableType>
constexpr ListDescription<TableType> describe(TableType DataSet::*table, ListFacts facts)
{
    return {facts, table, {}};
}

/// A list whose records have a name.
template <typename TableType, typename Record, typename Name>
constexpr ListDescription<TableType, Name Record::*> describe(TableType DataSet::*table, Name Record::*name,
                                                              ListFacts facts)
{
    return {facts, table, name};
}

inline constexpr std::tuple ListDescriptions{
    describe(&DataSet::ChannelDadas, &CHData::Name,
             {.kind = ListKind::Channels,
              .title = T(12000, "Channels"),
              .group = ListGroup::Common,
              .csv = CsvListKind::Channels,
              .firstName = u"Channel 1",
              .target = Target::Channels,
              .vfos = 2,
              .movable = true,
              .insertable = true,
              .clipboardMenu = true}),
    describe(&DataSet::Person, &PCData::Name,
             {.kind = ListKind::RadioIDs,
              .title = Text::RadioIDList,
              .group = ListGroup::Digital,
              .csv = CsvListKind::RadioIDs,
              .firstName = u"Radio 1",
              .target = Target::RadioIDs,
              .numbered = true}),
    describe(&DataSet::Zones, &ZoneData::ZoneName,
             {.kind = ListKind::Zones,
              .title = Text::ZoneList,
              .group = ListGroup::Common,
              .csv = CsvListKind::Zones,
              .firstName = u"Zone 1",
              .target = Target::Zones,
              .movable = true,
              .clipboardMenu = true}),
    describe(&DataSet::Scans, &ScanData::Name,
             {.kind = ListKind::ScanLists,
              .title = T(12003, "Scan Lists"),
              .group = ListGroup::Common,
              .csv = CsvListKind::ScanLists,
              .firstName = u"Scan List 1",
              .target = Target::ScanLists,
              .movable = true,
              .clipboardMenu = true}),
    describe(&DataSet::CBs, &CBData::CBName,
             {.kind = ListKind::AddressBook,
              .title = T(12004, "Address Book"),
              .group = ListGroup::Analog,
              .csv = CsvListKind::AddressBook,
              .numbered = true}),
    describe(&DataSet::Contacts, &ContactData::Name,
             {.kind = ListKind::Contacts,
              .title = Text::ContactList,
              .group = ListGroup::Digital,
              .csv = CsvListKind::Contacts,
              .firstName = u"Contact 1",
              .target = Target::Contacts,
              .movable = true,
              .numbered = true}),
    describe(&DataSet::RomaZones, &RomaZoneData::Name,
             {.kind = ListKind::RoamingZones,
              .title = T(12006, "Roaming Zones"),
              .group = ListGroup::Common,
              .csv = CsvListKind::RoamingZones,
              .firstName = u"Roam Zone 1",
              .movable = true,
              .clipboardMenu = true}),
    describe(&DataSet::AESKeys, {.kind = ListKind::AESKeys,
                                 .title = T(12007, "AES Keys"),
                                 .group = ListGroup::Digital,
                                 .csv = CsvListKind::AESKeys}),
    describe(&DataSet::ZoneBars, {.kind = ListKind::PositionZones,
                                  .title = T(12033, "GPS Roaming"),
                                  .group = ListGroup::Common,
                                  .csv = CsvListKind::PositionZones}),
    describe(&DataSet::ARC4Keys, {.kind = ListKind::ARC4Keys,
                                  .title = T(12010, "ARC4 Keys"),
                                  .group = ListGroup::Digital,
                                  .csv = CsvListKind::ARC4Keys}),
    describe(&DataSet::PreSMSs, {.kind = ListKind::Messages,
                                 .title = T(12016, "Prefab Messages"),
                                 .group = ListGroup::Digital,
                                 .csv = CsvListKind::Messages,
                                 .target = Target::Messages,
                                 .movable = true,
                                 .clipboardMenu = true}),
    describe(&DataSet::FMDadas, {.kind = ListKind::FMChannels,
                                 .title = T(12013, "FM Broadcast"),
                                 .group = ListGroup::Common,
                                 .csv = CsvListKind::FMChannels,
                                 .target = Target::FMChannels,
                                 .vfos = 1,
                                 .clipboardMenu = true}),
    describe(&DataSet::GCall_List, &GCallData::G_Name,
             {.kind = ListKind::GroupLists,
              .title = T(12015, "Receive Group Lists"),
              .group = ListGroup::Digital,
              .csv = CsvListKind::GroupLists,
              .firstName = u"Group List 1",
              .target = Target::GroupLists,
              .clipboardMenu = true}),
    describe(&DataSet::EMG_Codes, {.kind = ListKind::EncryptionCodes,
                                   .title = T(12012, "Encryption Codes"),
                                   .group = ListGroup::Digital}),
    describe(&DataSet::RX_Contacts, &ContactData::Name,
             {.kind = ListKind::ContactDatabase,
              .title = T(12017, "Contact Database"),
              .group = ListGroup::Digital,
              .csv = CsvListKind::ContactDatabase,
              .firstName = u"Contact 1",
              .numbered = true}),
    describe(&DataSet::AutoRepFreqs, {.kind = ListKind::AutoRepeaterOffsets,
                                      .title = T(12018, "Auto-Repeater Offsets"),
                                      .group = ListGroup::Common,
                                      .target = Target::AutoRepeaterOffsets}),
    describe(&DataSet::Wander_CHs, &WanderCHData::WCName,
             {.kind = ListKind::RoamingChannels,
              .title = T(12019, "Roaming Channels"),
              .group = ListGroup::Common,
              .csv = CsvListKind::RoamingChannels,
              .firstName = u"Roam Channel 1",
              .target = Target::RoamingChannels,
              .movable = true,
              .insertable = true,
              .clipboardMenu = true}),
};

inline constexpr int ListDescriptionCount = std::tuple_size_v<decltype(ListDescriptions)>;

/// Calls `use(description)` for each list.
constexpr void forEachList(auto use)
{
    std::apply([&](const auto&... list) { (use(list), ...); }, ListDescriptions);
}

/// The result of `use(description)` for the list of the kind; a value-initialised result for a number that
/// is no kind. Each description has a type of its own, so `use` is written once for any of them.
template <typename Use>
constexpr auto withList(ListKind kind, Use use)
{
    using Result = decltype(use(std::get<0>(ListDescriptions)));
    return std::apply(
        [&](const auto&... list) {
            if constexpr (std::is_void_v<Result>) {
                (void)((list.kind == kind && (use(list), true)) || ...);
            } else {
                Result result{};
                (void)((list.kind == kind && (result = use(list), true)) || ...);
                return result;
            }
        },
        ListDescriptions);
}

/// The text of a list's tree node, by which messages name the list too.
constexpr TextId listTitle(ListKind kind)
{
    std::optional<TextId> title;
    forEachList([&](const auto& list) {
        if (list.kind == kind)
            title = list.title;
    });
    return title.value();
}

/// For `if constexpr` on what `withList()` or `forEachList()` passed as `list`:
/// `HasEmptyRows<decltype(list)>`.
template <typename List>
inline constexpr bool HasEmptyRows = std::remove_cvref_t<List>::hasEmptyRows;
template <typename List>
inline constexpr bool IsNamed = std::remove_cvref_t<List>::named;

namespace detail {

/// Names every kind, so that the compiler points here at a new kind, which then needs a description above.
constexpr bool isDescribedOnce(int number)
{
    const auto kind = static_cast<ListKind>(number);
    int descriptions = 0;
    forEachList([&](const auto& list) { descriptions += list.kind == kind; });
    switch (kind) {
    case ListKind::Channels:
    case ListKind::RadioIDs:
    case ListKind::Zones:
    case ListKind::ScanLists:
    case ListKind::AddressBook:
    case ListKind::Contacts:
    case ListKind::RoamingZones:
    case ListKind::AESKeys:
    case ListKind::PositionZones:
    case ListKind::ARC4Keys:
    case ListKind::Messages:
    case ListKind::FMChannels:
    case ListKind::GroupLists:
    case ListKind::EncryptionCodes:
    case ListKind::ContactDatabase:
    case ListKind::AutoRepeaterOffsets:
    case ListKind::RoamingChannels:
        return descriptions == 1;
    }
    return descriptions == 0; // 9, 11 and 14 number tables that no tree node shows
}

/// Is instantiated for each number below `ListKindCount`, so that the compiler's message names the kind that
/// has no description or two.
template <ListKind Kind>
constexpr bool hasOneDescription()
{
    static_assert(isDescribedOnce(static_cast<int>(Kind)),
                  "each list kind has one description, and a number that is no kind none");
    return true;
}

/// Is instantiated for each description, so that the compiler's message names the kind of one whose kind lies
/// beyond `ListKindCount`.
template <ListKind Kind>
constexpr bool liesBelowTheCount()
{
    static_assert(static_cast<int>(Kind) < ListKindCount, "a described kind lies below ListKindCount");
    return true;
}

template <int... Number, std::size_t... Index>
constexpr bool everyKindDescribedOnce(std::integer_sequence<int, Number...>, std::index_sequence<Index...>)
{
    return (liesBelowTheCount<std::get<Index>(ListDescriptions).kind>() && ...) &&
           (hasOneDescription<static_cast<ListKind>(Number)>() && ...);
}

/// Whether the references into the list's target point into the list's own table, so that they follow its
/// rows.
constexpr bool targetsItsTable(const auto& list)
{
    if (!list.target)
        return true;
    return withTargetMembers(*list.target, [&](auto... members) {
        if constexpr (sizeof...(members) == 1 &&
                      (std::is_same_v<decltype(members), decltype(list.table)> && ...))
            return ((members == list.table) && ...);
        else
            return false;
    });
}

/// Is instantiated for each kind, so that the compiler's message on a failure names the kind.
template <ListKind Kind>
constexpr bool hasTheTargetOfItsTable()
{
    static_assert(withList(Kind, [](const auto& list) { return targetsItsTable(list); }),
                  "a list's .target is the Target whose table is the list's own table");
    return true;
}

template <std::size_t... Index>
constexpr bool everyTargetIsItsTable(std::index_sequence<Index...>)
{
    return (hasTheTargetOfItsTable<std::get<Index>(ListDescriptions).kind>() && ...);
}

} // namespace detail

static_assert(detail::everyKindDescribedOnce(std::make_integer_sequence<int, ListKindCount>(),
                                             std::make_index_sequence<ListDescriptionCount>()));
static_assert(detail::everyTargetIsItsTable(std::make_index_sequence<ListDescriptionCount>()));

} // namespace radio

#include "csv/relinking.h"

#include "csv/cells.h"
#include "csv/import_notes.h"
#include "csv/name_indexes.h"
#include "csv/reference_cells.h"
#include "model/field_place.h"
#include "model/formatters.h"
#include "model/frequencies.h"
#include "model/list_checks.h"
#include "model/lookups.h"
#include "model/packed_fields.h"
#include "model/reference_upkeep.h"
#include "model/references.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

#include <map>
#include <variant>

namespace radio::csv {
namespace {

using enum CsvListKind;

/// The number that goes with each of `names`. Cells of equally many pieces pair by position; otherwise the
/// members that have a name take the numbers that are there in turn.
std::vector<std::optional<double>> pairedWith(const QStringList& names, const MemberNumbers& numbers)
{
    std::vector<std::optional<double>> paired(names.size());
    if (!numbers)
        return paired;
    const bool byPosition = std::ssize(*numbers) == names.size();
    auto next = numbers->begin();
    for (qsizetype member = 0; member < names.size(); ++member) {
        if (!byPosition && names[member].isEmpty())
            continue;
        if (!byPosition)
            next = std::find_if(next, numbers->end(), [](const auto& number) { return number.has_value(); });
        paired[member] = next == numbers->end() ? Unknown : next++->value_or(Unknown);
    }
    return paired;
}

/// The rows that `find(position)` gives for the members that have a name; it gives -1 for one to drop.
std::vector<int> findMembers(const QStringList& names, auto find)
{
    std::vector<int> rows;
    for (qsizetype position = 0; position < names.size(); ++position) {
        if (const int row = names[position].isEmpty() ? -1 : find(position); row >= 0)
            rows.push_back(row);
    }
    return rows;
}

bool isNamed(QStringView name)
{
    return !TrimToNull(name).isEmpty();
}

QString orNone(const QString& name)
{
    return name.isEmpty() ? GetLangText(Text::None) : name;
}

/// A contact or radio ID by its name, or by its ID where it has none: an ID is what makes it used.
QString shownByName(const auto* record)
{
    if (!record)
        return GetLangText(Text::None);
    const QString name = record->Name.text();
    return name.isEmpty() ? QString::number(record->Code) : name;
}

constexpr TextId NotLinked =
    T(110110, "The import changed these references; each line says why and what took their place:");
constexpr TextId NotFoundBecomes = T(110111, "%1: %2 is not found and becomes %3");
constexpr TextId NotFoundLeftOut = T(110112, "%1: %2 is not found and is left out");
constexpr TextId InNoZone = T(110113, "%1: %2 is in no zone and is left out");
constexpr TextId NoGroupCall = T(110114, "%1: %2 is no group call and is left out");
constexpr TextId NoMemberBecomes = T(110115, "%1: %2 is no member of the list and becomes %3");
constexpr TextId ListEmptied = T(110116, "%1: no member is left, and the list is empty");
constexpr TextId NoEntryBecomes = T(29270, "%1: %2 names no entry in use and becomes %3");
constexpr TextId FoundNotAsType = T(110117, "%1: %2 is found, but not with the call type %4, and becomes %3");
constexpr TextId FoundNotWithID = T(110118, "%1: %2 is found, but not with the ID %4, and becomes %3");
constexpr TextId FoundNeither =
    T(110119, "%1: %2 is found, but not with the call type %4 and the ID %5, and becomes %3");
constexpr TextId FoundNotAtFrequencies =
    T(110130, "%1: %2 is found, but not with RX %4 and TX %5, and becomes %3");
constexpr TextId FoundNotAtFrequenciesLeftOut =
    T(110131, "%1: %2 is found, but not with RX %3 and TX %4, and is left out");
constexpr TextId ChannelAtFrequencies = T(110132, "%1 (RX %2, TX %3)");
constexpr TextId NoDigitalChannel = T(110133, "%1: %2 is no digital channel and becomes %3");

/// The alarm settings have no file of their own, and their notes come after those of the lists.
struct AlarmSettings {
    auto operator<=>(const AlarmSettings&) const = default;
};

/// The list or settings whose references a note is about. A variant orders by its alternatives first, so
/// that the lists come in the order of their kinds and the alarm settings after them.
using Referrer = std::variant<CsvListKind, AlarmSettings>;

/// What the linking put in place of the names that it could not follow: a paragraph for each list that
/// refers. Nothing is made while every name is found.
class LinkNotes {
public:
    /// A reference that names nothing had no name to follow, and is not told.
    void replaced(Referrer list, TextId why, const QString& place, QStringView name, const QString& kept)
    {
        if (isNamed(name))
            m_lines[list] << GetLangText(why).arg(place, shownCell(name), kept);
    }

    void replaced(CsvListKind list, int row, TextId title, QStringView name, const QString& kept,
                  TextId why = NotFoundBecomes)
    {
        replaced(list, why, cellPlace(list, row, GetLangText(title)), name, kept);
    }

    /// A line of its own, which the caller words.
    void add(Referrer list, const QString& line) { m_lines[list] << line; }

    void leftOut(CsvListKind list, int row, TextId title, QStringView name, TextId why = NotFoundLeftOut)
    {
        m_lines[list] << GetLangText(why).arg(cellPlace(list, row, GetLangText(title)), shownCell(name));
    }

    /// A channel whose name is found, but not with the frequencies that the reference gives; `kept` is what
    /// took its place, and empty for a member left out. The frequencies are written as their column writes
    /// them.
    void otherFrequencies(Referrer list, const QString& place, const ChannelRef& wanted, const QString& kept)
    {
        if (!isNamed(wanted.name))
            return;
        const QString rx = FreToStr(wanted.rx.value_or(Unknown));
        const QString tx = FreToStr(wanted.tx.value_or(Unknown));
        const QString name = shownCell(wanted.name);
        m_lines[list] << (kept.isEmpty() ? GetLangText(FoundNotAtFrequenciesLeftOut).arg(place, name, rx, tx)
                                         : GetLangText(FoundNotAtFrequencies).arg(place, name, kept, rx, tx));
    }

    void emptied(CsvListKind list, int row)
    {
        m_lines[list] << GetLangText(ListEmptied).arg(rowPlace(list, row));
    }

    QStringList paragraphs() const
    {
        QStringList notes;
        for (const auto& [list, lines] : m_lines)
            notes << noteParagraph(NotLinked, lines);
        return notes;
    }

private:
    std::map<Referrer, QStringList> m_lines;
};

/// The list of a channel's signalling number, and the list that its numbers name.
struct CodeList {
    CsvListKind kind;
    Target target;
};

constexpr CodeList codeList(ChannelCode code)
{
    switch (code) {
    case ChannelCode::Dtmf:
        return {DtmfCodes, Target::DtmfCodes};
    case ChannelCode::TwoTone:
        return {TwoToneCodes, Target::TwoToneCodes};
    case ChannelCode::FiveTone:
        return {FiveToneCodes, Target::FiveToneCodes};
    case ChannelCode::DtmfOwnID:
        return {DtmfDecodes, Target::DtmfOwnIDs};
    case ChannelCode::FiveToneOwnID:
        return {FiveToneDecodes, Target::FiveToneOwnIDs};
    case ChannelCode::TwoToneDecode:
        return {TwoToneDecodes, Target::TwoToneDecodes};
    }
    return {DtmfCodes, Target::DtmfCodes};
}

/// The channels that `members` name, less those that `keep(row, wanted)` refuses; `row` is -1 for a member
/// that is not found.
std::vector<int> findChannels(const ChannelIndex& channels, const ChannelMembers& members, auto keep)
{
    const auto rx = pairedWith(members.names, members.rx);
    const auto tx = pairedWith(members.names, members.tx);
    return findMembers(members.names, [&](qsizetype at) {
        const ChannelRef wanted{members.names[at], rx[at], tx[at]};
        const int row = channels.find(wanted);
        return keep(row, wanted) ? row : -1;
    });
}

void setMembers(auto& array, std::int16_t& count, const std::vector<int>& rows)
{
    count = std::min(rows.size(), array.size());
    std::fill(std::copy_n(rows.begin(), count, array.begin()), array.end(), NoMember);
}

/// Calls `change(row, record, names)` for the used rows of a list.
void relinkUsed(auto& list, const auto& names, auto change)
{
    for (int row = 0; row < list.size(); ++row) {
        if (list.used(row))
            change(row, list.edit(row), names[row]);
    }
}

/// The 1-based number after the prefix of a hot key's target; 0 for any other text.
int quickCallNumber(QStringView target)
{
    constexpr int QuickCallCount = std::tuple_size_v<decltype(OneKeyData::Q_Call)>;
    // Any character may stand for the blank that ends the prefix.
    const double number = toNumber(target.mid(QuickCallPrefix.size())).value_or(0);
    const bool isQuickCall =
        target.startsWith(QuickCallPrefix.trimmed()) && number > 0 && number <= QuickCallCount;
    return isQuickCall ? roundTo<int>(number).value_or(0) : 0;
}

/// The CSV key of an optional setting, which is its column's title in every language.
QString optionKey(const OptionData& option, const void* field)
{
    QString key;
    optionFields(
        [&](const char* name, const auto& member) {
            if (&member == field)
                key = QString::fromLatin1(name);
        },
        option);
    return key;
}

class Relinker {
public:
    Relinker(DataSet& data, const RelinkSource& source) : m_data(data), m_source(source), m_contacts(data) {}

    QStringList notes() const { return m_notes.paragraphs(); }

    /// Channels need the group lists settled, and scan lists the zones.
    void run()
    {
        if (imported(GroupLists, Contacts))
            relinkGroupLists();
        relinkChannels();
        if (imported(Channels))
            relinkAlarmChannels();
        if (imported(Zones, Channels))
            relinkZones();
        if (imported(ScanLists, Zones, Channels))
            relinkScanLists();
        if (imported(RoamingZones, RoamingChannels))
            relinkRoamingZones();
        checkQuickCalls();
        relinkHotKeys();
        if (imported(ContactDatabase))
            Restore_FriendMarks();
    }

private:
    bool imported(auto... kinds) const { return m_source.imported.hasAny(kinds...); }

    /// The ID by which a contact is found, where names may repeat.
    std::optional<std::int32_t> idOf(const ContactRef& contact) const
    {
        return m_source.SameName && contact.id > 0 ? std::optional(contact.id) : std::nullopt;
    }

    /// A call type without a text of its own is written as an empty cell, which finds a contact of any call
    /// type; so it does here too, where a list that is linked again stands for the file that it would write.
    static int typeOf(const ContactRef& contact) { return contact.type <= AllCall ? contact.type : Unknown; }

    int findContact(const ContactRef& contact) const
    {
        return m_contacts.find(contact.name, typeOf(contact), idOf(contact));
    }

    void noteContact(CsvListKind list, int row, TextId title, const ContactRef& wanted, const QString& kept);

    QString channelName(int row) const { return orNone(GetChannelName(m_data, row, {})); }

    void noteChannel(Referrer list, const QString& place, const ChannelRef& wanted, bool onlyName, int kept,
                     std::optional<int> before = {});
    void noteLeftOut(CsvListKind list, int row, TextId title, const ChannelIndex& channels,
                     const ChannelRef& wanted);

    void relinkGroupLists();
    void relinkChannels();
    void checkChannelCodes(int row, CHData& channel, const ImportRefNames& names);
    void relinkAlarmChannels();
    void relinkZones();
    void relinkScanLists();
    void relinkRoamingZones();
    void checkQuickCalls();
    void relinkHotKeys();
    void Restore_FriendMarks();

    DataSet& m_data;
    const RelinkSource& m_source;
    const ContactIndex m_contacts;
    LinkNotes m_notes;
    // For each ChannelCode, where its numbers are checked: what a number that names no entry in use becomes.
    std::array<std::optional<int>, ChannelCodeCount> m_firstCodes;
};

/// A contact that is not found may have its name, but not the call type or the ID that the reference gives:
/// the note says which.
void Relinker::noteContact(CsvListKind list, int row, TextId title, const ContactRef& wanted,
                           const QString& kept)
{
    const std::optional<std::int32_t> id = idOf(wanted);
    const int type = typeOf(wanted);
    if (!isNamed(wanted.name) || m_contacts.find(wanted.name, Unknown, std::nullopt) < 0) {
        m_notes.replaced(list, row, title, wanted.name, kept);
        return;
    }
    const bool hasType = m_contacts.find(wanted.name, type, std::nullopt) >= 0;
    const bool hasID = !id || m_contacts.find(wanted.name, Unknown, id) >= 0;
    const QString place = cellPlace(list, row, GetLangText(title));
    const QString name = shownCell(wanted.name);
    const QString typeName = GetCallTypeName(type);
    if (hasID && !hasType)
        m_notes.add(list, GetLangText(FoundNotAsType).arg(place, name, kept, typeName));
    else if (hasType && !hasID)
        m_notes.add(list, GetLangText(FoundNotWithID).arg(place, name, kept, QString::number(*id)));
    else
        m_notes.add(list, GetLangText(FoundNeither).arg(place, name, kept, typeName, QString::number(*id)));
}

/// A channel reference that found no channel now names `kept`; `onlyName` tells that a channel has its name,
/// with other frequencies. `before` is the row that a reference of a list not read again named: where it
/// ends on that row, and a channel of its name stands there, nothing changed for the user, and nothing is
/// noted. A channel kept in place of one of the same name is told apart by its frequencies.
void Relinker::noteChannel(Referrer list, const QString& place, const ChannelRef& wanted, bool onlyName,
                           int kept, std::optional<int> before)
{
    if (!onlyName) {
        m_notes.replaced(list, NotFoundBecomes, place, wanted.name, channelName(kept));
        return;
    }
    const CHData* channel = m_data.ChannelDadas.used(kept);
    const bool sameName = channel && ChannelIndex::hasName(*channel, wanted.name);
    if (sameName && kept == before)
        return;
    const QString shown =
        sameName ? GetLangText(ChannelAtFrequencies)
                       .arg(channelName(kept), FreToStr(channel->RX_Fre), FreToStr(txFrequency(*channel)))
                 : channelName(kept);
    m_notes.otherFrequencies(list, place, wanted, shown);
}

void Relinker::noteLeftOut(CsvListKind list, int row, TextId title, const ChannelIndex& channels,
                           const ChannelRef& wanted)
{
    if (channels.findsOnlyName(wanted))
        m_notes.otherFrequencies(list, cellPlace(list, row, GetLangText(title)), wanted, {});
    else
        m_notes.leftOut(list, row, title, wanted.name);
}

void Relinker::relinkGroupLists()
{
    m_data.GCall_List.editAll([&](int row, GCallData& list) {
        if (!imported(GroupLists) && !isUsed(list))
            return;
        const GCallImportRefs& members = m_source.refs.groupLists[row];
        const auto ids =
            pairedWith(members.Member_Names, m_source.SameName ? members.Member_IDs : std::nullopt);
        QSet<int> taken;
        const std::vector<int> contacts = findMembers(members.Member_Names, [&](qsizetype at) {
            const QString& name = members.Member_Names[at];
            const int contact = m_contacts.find(name, GroupCall, ids[at]);
            if (contact < 0) {
                const bool isOtherCall = m_contacts.find(name, Unknown, ids[at]) >= 0;
                m_notes.leftOut(GroupLists, row, title::GroupMembers, name,
                                isOtherCall ? NoGroupCall : NotFoundLeftOut);
            }
            return contact < 0 || taken.contains(contact) ? -1 : *taken.insert(contact);
        });
        // A list of which no member is named was empty in its file already.
        if (contacts.empty() && members.Member_Names.count(QString()) < members.Member_Names.size())
            m_notes.emptied(GroupLists, row);
        setMembers(list.ContactID, list.G_Count, contacts);
        if (imported(GroupLists))
            list.Valid = !contacts.empty();
    });
}

void Relinker::relinkChannels()
{
    const NameIndex radioIDs(m_data.Person, &PCData::Name);
    const NameIndex scanLists(m_data.Scans, &ScanData::Name);
    const NameIndex groupLists(m_data.GCall_List, &GCallData::G_Name);
    const int firstContact = std::max(m_data.Contacts.firstUsed(), 0);
    const int firstRadioID = std::max(m_data.Person.firstUsed(), 0);
    const QString noGroupList = GetLangText(Text::None);
    for (int code = 0; code < ChannelCodeCount; ++code) {
        const auto [kind, target] = codeList(ChannelCode(code));
        // A decode group counts from 1, and 0 is none.
        const int first = ChannelCode(code) == ChannelCode::TwoToneDecode
                              ? m_data.Tone2_Decodes.firstUsed() + 1
                              : validOrFirst(m_data, target, -1);
        m_firstCodes[code] = imported(Channels, kind) ? std::optional(first) : std::nullopt;
    }
    relinkUsed(m_data.ChannelDadas, m_source.refs.channels,
               [&](int row, CHData& channel, const ImportRefNames& names) {
                   if (imported(Channels, Contacts)) {
                       const int contact = findContact(names.contact);
                       channel.Call_ID = contact >= 0 ? contact : firstContact;
                       if (contact < 0) {
                           noteContact(Channels, row, title::Contact, names.contact,
                                       shownByName(m_data.Contacts.used(firstContact)));
                       }
                   }
                   if (imported(Channels, RadioIDs)) {
                       const int radioID = radioIDs.find(names.RadioIDName);
                       channel.Own_ID = radioID >= 0 ? radioID : firstRadioID;
                       if (radioID < 0) {
                           m_notes.replaced(Channels, row, title::RadioID, names.RadioIDName,
                                            shownByName(m_data.Person.used(firstRadioID)));
                       }
                   }
                   if (imported(Channels, GroupLists)) {
                       channel.GroupID = groupLists.find(names.GroupListName) + 1;
                       if (channel.GroupID == 0 && TrimToNull(names.GroupListName) != noGroupList)
                           m_notes.replaced(Channels, row, title::GroupList, names.GroupListName,
                                            noGroupList);
                   }
                   if (imported(Channels, ScanLists)) {
                       for (int slot = 0; slot < std::ssize(names.ScanName); ++slot) {
                           const QString& name = names.ScanName[slot];
                           channel.ScanList[slot] = scanLists.find(name, NoScanList);
                           if (channel.ScanList[slot] == NoScanList && isNamed(name))
                               m_notes.leftOut(Channels, row, title::FirstScanList + slot, name);
                       }
                       std::ranges::fill(std::ranges::remove(channel.ScanList, NoScanList), NoScanList);
                   }
                   checkChannelCodes(row, channel, names);
               });
}

/// Signalling entries are referred to by number. One that is not in use gives way to the first that is, and
/// the note shows both numbers as the cell writes them; a number that an empty cell gave names nothing.
void Relinker::checkChannelCodes(int row, CHData& channel, const ImportRefNames& names)
{
    const auto replace = [&](ChannelCode code, TextId title, auto& field, int kept, int shownFrom) {
        if (!imported(Channels) || names.gave(code)) {
            m_notes.replaced(Channels, row, title, QString::number(field + shownFrom),
                             QString::number(kept + shownFrom), NoEntryBecomes);
        }
        field = static_cast<std::remove_reference_t<decltype(field)>>(kept);
    };
    const auto check = [&](ChannelCode code, TextId title, auto& field) {
        const std::optional<int>& first = m_firstCodes[int(code)];
        if (first && !isRowUsed(m_data, codeList(code).target, field) && field != *first)
            replace(code, title, field, *first, 1);
    };
    check(ChannelCode::Dtmf, title::DtmfID, channel.DTMFCode);
    check(ChannelCode::TwoTone, title::TwoToneID, channel.RPGRCODE_2T);
    check(ChannelCode::FiveTone, title::FiveToneID, channel.RPGRCODE_5T);
    check(ChannelCode::DtmfOwnID, title::DtmfOwnID, channel.DtmfOwnId);
    check(ChannelCode::FiveToneOwnID, title::FiveToneOwnID, channel.R5toneOwnId);
    // A decode group counts from 1, and 0 is none; a negative one becomes none.
    const int group = channel.R2ToneDecGroup;
    const std::optional<int>& firstGroup = m_firstCodes[int(ChannelCode::TwoToneDecode)];
    if (firstGroup && group != 0 && !m_data.Tone2_Decodes.used(group - 1)) {
        replace(ChannelCode::TwoToneDecode, title::TwoToneDecode, channel.R2ToneDecGroup,
                group > 0 ? *firstGroup : 0, 0);
    }
}

void Relinker::relinkAlarmChannels()
{
    const ChannelIndex channels(m_data, m_source.SameName);
    AlertData& alert = m_data.Head.AlertData;
    const auto relink = [&](std::int16_t& row, bool (*admits)(const CHData&)) {
        const int before = row;
        const ChannelRef wanted = channelRef(m_source.before, row);
        const int found = channels.findAdmitted(wanted, admits);
        row = static_cast<std::int16_t>(found >= 0 ? found : std::max(channels.firstAdmitted(admits), 0));
        if (found < 0) {
            const QString place = describe(placeIn({.list = node::AlarmSettings}, alert, &row));
            // Only the digital alarm channel refuses a channel that it finds.
            if (channels.find(wanted) >= 0)
                m_notes.replaced(AlarmSettings{}, NoDigitalChannel, place, wanted.name, channelName(row));
            else
                noteChannel(AlarmSettings{}, place, wanted, channels.findsOnlyName(wanted), row, before);
        }
    };
    relink(alert.AnaChan, [](const CHData&) { return true; });
    relink(alert.DigiChan, [](const CHData& channel) { return channel.Type % 2 == 1; });
}

void Relinker::relinkZones()
{
    const ChannelIndex channels(m_data, m_source.SameName);
    const int usedBefore = m_data.Zones.usedCount();
    relinkUsed(m_data.Zones, m_source.refs.zones, [&](int row, ZoneData& zone, const ZoneImportRefs& names) {
        setMembers(zone.CH_Index, zone.CHs,
                   findChannels(channels, names.members, [&](int found, auto& wanted) {
                       if (found < 0)
                           noteLeftOut(Zones, row, title::ZoneMembers, channels, wanted);
                       return found >= 0;
                   }));
        const auto members = firstSlots(zone.CH_Index, zone.CHs);
        if (members.empty()) {
            if (names.members.names.count(QString()) < names.members.names.size())
                m_notes.emptied(Zones, row);
            zone.Valid = 0;
            return;
        }
        // A side whose channel is not found, or not named, shows the first member, as in the zone editor.
        const auto side = [&](const ChannelRef& wanted, TextId title, int before) -> std::int16_t {
            if (const int found = channels.findAmong(members, wanted); found >= 0)
                return static_cast<std::int16_t>(found);
            const QString place = cellPlace(Zones, row, GetLangText(title));
            if (channels.find(wanted) >= 0)
                m_notes.replaced(Zones, NoMemberBecomes, place, wanted.name, channelName(members.front()));
            else
                noteChannel(Zones, place, wanted, channels.findsOnlyName(wanted), members.front(),
                            imported(Zones) ? std::nullopt : std::optional(before));
            return members.front();
        };
        zone.CurWorkCH = side(names.CurWorkCH, title::ZoneA, zone.CurWorkCH);
        zone.CurWorkCH_Sub = side(names.CurWorkCH_Sub, title::ZoneB, zone.CurWorkCH_Sub);
    });
    // Imported settings bring work zones of their own.
    OptionData& option = m_data.Head.OptionData;
    std::vector<std::pair<std::int16_t*, QString>> lost; // work zones and the names that were not found
    if (imported(Zones) && !imported(OptionalSettings)) {
        const NameIndex zones(m_data.Zones, &ZoneData::ZoneName);
        for (std::int16_t* zone : {&option.Work_Zone1, &option.Work_Zone2}) {
            const QString name = GetZoneName(m_source.before, *zone);
            *zone = static_cast<std::int16_t>(zones.find(name, -1));
            if (*zone < 0)
                lost.emplace_back(zone, name);
            *zone = std::max<std::int16_t>(*zone, 0);
        }
    }
    if (m_data.Zones.usedCount() < usedBefore)
        repairReferences(m_data, Target::Zones);
    const QString settings = plainCaption(OptionalSettings);
    for (const auto& [zone, name] : lost) {
        const QString place = joinPlace({settings, optionKey(option, zone)});
        m_notes.replaced(OptionalSettings, NotFoundBecomes, place, name, orNone(GetZoneName(m_data, *zone)));
    }
}

void Relinker::relinkScanLists()
{
    const ChannelIndex channels(m_data, m_source.SameName, NameIndex::Blanks::Ignored);
    const ZonesOfChannels zones(m_data);
    const QStringList noChannel{GetLangText(Text::NoPriorityChannel), GetLangText(Text::CurrentChannel)};
    const QString off = noChannel.front();
    const std::array priorityTitles{title::FirstPriority, title::SecondPriority};
    // A priority channel is a member of its list, or there is none: the radio scans it as a member.
    const auto priority = [&](int list, int which, const ChannelRef& wanted,
                              std::span<const std::int16_t> members) -> std::int16_t {
        if (const qsizetype none = noChannel.indexOf(presentWording(wanted.name)); none >= 0)
            return static_cast<std::int16_t>(none);
        if (wanted.name.isEmpty())
            return NoPriorityChannel;
        const int row = channels.find(wanted);
        const int member = std::ranges::count(members, row) > 0 ? row : channels.findAmong(members, wanted);
        if (member >= 0)
            return static_cast<std::int16_t>(FirstPriorityChannel + member);
        if (channels.findsOnlyName(wanted) && row < 0)
            m_notes.otherFrequencies(
                ScanLists, cellPlace(ScanLists, list, GetLangText(priorityTitles[which])), wanted, off);
        else
            m_notes.replaced(ScanLists, list, priorityTitles[which], wanted.name, off,
                             row >= 0 ? NoMemberBecomes : NotFoundBecomes);
        return NoPriorityChannel;
    };
    const int usedBefore = m_data.Scans.usedCount();
    relinkUsed(m_data.Scans, m_source.refs.scanLists,
               [&](int row, ScanData& list, const ScanImportRefs& names) {
                   const std::vector<int> members =
                       findChannels(channels, names.members, [&](int found, auto& wanted) {
                           const bool inZone = found >= 0 && zones.FindZoneByChannel(found) >= 0;
                           if (found < 0)
                               noteLeftOut(ScanLists, row, title::ScanMembers, channels, wanted);
                           else if (!inZone)
                               m_notes.leftOut(ScanLists, row, title::ScanMembers, wanted.name, InNoZone);
                           return inZone;
                       });
                   setMembers(list.CH_Index, list.CHs, members);
                   std::ranges::transform(list.CH_Index, list.Zone_Index.begin(),
                                          [&](int channel) { return zones.FindZoneByChannel(channel); });
                   if (members.empty()) {
                       if (names.members.names.count(QString()) < names.members.names.size())
                           m_notes.emptied(ScanLists, row);
                       list.Valid = 0;
                   } else if (imported(ScanLists, Channels)) {
                       const auto kept = firstSlots(list.CH_Index, list.CHs);
                       list.ScanSet.Scn_PriorityCH1 = priority(row, 0, names.PriorityCH1, kept);
                       list.ScanSet.Scn_PriorityCH2 = priority(row, 1, names.PriorityCH2, kept);
                   }
               });
    if (m_data.Scans.usedCount() < usedBefore)
        CompactChannelScanLists(m_data);
    if (imported(ScanLists, Channels))
        return;
    // Priority channels that were not read again follow the members that left with their zones.
    std::vector<std::array<std::int16_t, 2>> before(m_data.Scans.size());
    m_data.Scans.forEachUsed([&](int row, const ScanData& list) {
        before[row] = {list.ScanSet.Scn_PriorityCH1, list.ScanSet.Scn_PriorityCH2};
    });
    CheckScanPriorityChannels(m_data);
    m_data.Scans.forEachUsed([&](int row, const ScanData& list) {
        const ScanImportRefs& names = m_source.refs.scanLists[row];
        const std::array after{list.ScanSet.Scn_PriorityCH1, list.ScanSet.Scn_PriorityCH2};
        for (const int which : {0, 1}) {
            if (after[which] != before[row][which]) {
                m_notes.replaced(ScanLists, row, priorityTitles[which],
                                 (which == 0 ? names.PriorityCH1 : names.PriorityCH2).name, off,
                                 NoMemberBecomes);
            }
        }
    });
}

void Relinker::relinkRoamingZones()
{
    const NameIndex channels(m_data.Wander_CHs, &WanderCHData::WCName, NameIndex::Blanks::Ignored);
    relinkUsed(m_data.RomaZones, m_source.refs.roamingZones,
               [&](int row, RomaZoneData& zone, const QStringList& names) {
                   setMembers(zone.RomaCH_Index, zone.RomaCH_Count, findMembers(names, [&](qsizetype at) {
                                  const int found = channels.find(names[at]);
                                  if (found < 0)
                                      m_notes.leftOut(RoamingZones, row, title::RoamingMembers, names[at]);
                                  return found;
                              }));
                   zone.Valid = zone.RomaCH_Count > 0;
                   if (!zone.Valid && names.count(QString()) < names.size())
                       m_notes.emptied(RoamingZones, row);
               });
}

void Relinker::checkQuickCalls()
{
    const QString off = GetLangText(Text::NothingChosen);
    const auto check = [&](Signalling signalling, CsvListKind kind, Target target) {
        for (int row = 0; QCallData & call : m_data.Head.OneKeyData.Q_Call) {
            if (call.Kind == signalling && call.Call_ID != 0 && imported(QuickCalls, kind) &&
                !isRowUsed(m_data, target, call.Call_ID - 1)) {
                m_notes.replaced(QuickCalls, row, title::QuickCallCode, QString::number(call.Call_ID), off,
                                 NoEntryBecomes);
                call.Call_ID = 0;
            }
            ++row;
        }
    };
    check(DtmfSignalling, DtmfCodes, Target::DtmfCodes);
    check(TwoToneSignalling, TwoToneCodes, Target::TwoToneCodes);
    check(FiveToneSignalling, FiveToneCodes, Target::FiveToneCodes);
}

void Relinker::relinkHotKeys()
{
    const QString nothing = GetLangText(Text::NothingChosen);
    for (int row = 0; OneKeysData & key : m_data.Head.OneKeyData.OneKeys) {
        const ContactRef& target = m_source.refs.hotKeys[row];
        const bool linked = (key.CallAttr == QuickCallAttr && imported(HotKeys, QuickCalls)) ||
                            (key.CallAttr == DigitalCallAttr && imported(HotKeys, Contacts));
        if (linked) {
            key.CallList =
                key.CallAttr == QuickCallAttr ? quickCallNumber(target.name) : findContact(target) + 1;
            if (key.CallList == 0 && TrimToNull(target.name) != nothing) {
                if (key.CallAttr == DigitalCallAttr)
                    noteContact(HotKeys, row, title::HotKeyTarget, target, nothing);
                else
                    m_notes.replaced(HotKeys, row, title::HotKeyTarget, target.name, nothing);
            }
        }
        ++row;
    }
}

/// A new contact is a friend when an old friend had its ID, name and call sign.
void Relinker::Restore_FriendMarks()
{
    QMultiHash<std::int32_t, const ContactData*> friends;
    m_source.before.RX_Contacts.forEachUsed([&](int, const ContactData& contact) {
        if (isFriend(contact))
            friends.insert(contact.Code, &contact);
    });
    std::vector<int> rows;
    m_data.RX_Contacts.forEachUsed([&](int row, const ContactData& contact) {
        const auto [first, last] = std::as_const(friends).equal_range(contact.Code);
        const auto isSame = [&](const ContactData* old) {
            return old->Name == contact.Name && old->CallSign == contact.CallSign;
        };
        if (contact.Call_Type == PrivateCall && std::any_of(first, last, isSame))
            rows.push_back(row);
    });
    for (const int row : rows)
        m_data.RX_Contacts.edit(row).MyFriend = 1;
}

} // namespace

QStringList Relink_ListRefs(DataSet& data, const RelinkSource& source)
{
    Relinker relinker(data, source);
    relinker.run();
    return relinker.notes();
}

} // namespace radio::csv

#include "csv/relinking.h"

#include "csv/cells.h"
#include "csv/name_indexes.h"
#include "model/list_checks.h"
#include "model/lookups.h"
#include "model/reference_upkeep.h"
#include "model/references.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

#include <map>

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

qsizetype namedCount(const QStringList& names)
{
    return names.size() - names.count(QString());
}

/// The members that the lists of one kind lost because their names were not found.
struct MemberLosses {
    int lists = 0;
    int members = 0;
    int emptied = 0; // lists that lost every member

    void add(qsizetype named, qsizetype kept)
    {
        if (kept >= named)
            return;
        ++lists;
        members += static_cast<int>(named - kept);
        emptied += kept == 0;
    }
};

constexpr TextId MembersDroppedTitle = T(110100, "Members that were not found by their names were…");
constexpr TextId MembersDroppedByKind = T(110101, "%1 — lists that lost members: %2, members left…");
constexpr TextId PrioritiesOff = T(111200, "%1: %2 priority channels named no member of their…");

std::vector<int> findChannels(const ChannelIndex& channels, const ChannelMembers& members)
{
    const auto rx = pairedWith(members.names, members.rx);
    const auto tx = pairedWith(members.names, members.tx);
    return findMembers(members.names, [&](qsizetype at) {
        return channels.find({members.names[at], rx[at], tx[at]});
    });
}

void setMembers(auto& array, std::int16_t& count, const std::vector<int>& rows)
{
    count = std::min(rows.size(), array.size());
    std::fill(std::copy_n(rows.begin(), count, array.begin()), array.end(), NoMember);
}

/// Calls `change(record, names)` for the used rows of a list.
void relinkUsed(auto& list, const auto& names, auto change)
{
    for (int row = 0; row < list.size(); ++row) {
        if (list.used(row))
            change(list.edit(row), names[row]);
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

class Relinker {
public:
    Relinker(DataSet& data, const RelinkSource& source) : m_data(data), m_source(source), m_contacts(data) {}

    /// The paragraphs on the members that were dropped and the priority channels that became none.
    QStringList lossNote() const
    {
        QStringList lines;
        for (const auto& [kind, losses] : m_losses) {
            if (losses.lists > 0) {
                lines << GetLangText(MembersDroppedByKind)
                             .arg(listCaption(kind).remove(u'&'))
                             .arg(losses.lists)
                             .arg(losses.members)
                             .arg(losses.emptied);
            }
        }
        QStringList notes;
        if (!lines.isEmpty())
            notes << (QStringList(GetLangText(MembersDroppedTitle)) + lines).join(u'\n');
        if (m_prioritiesOff > 0)
            notes << GetLangText(PrioritiesOff).arg(listCaption(ScanLists).remove(u'&')).arg(m_prioritiesOff);
        return notes;
    }

    /// Channels need the group lists settled, and scan lists the zones.
    void run()
    {
        if (imported(GroupLists, Contacts))
            relinkGroupLists();
        relinkChannels();
        checkChannelCodes();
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

    int findContact(const ContactRef& contact) const
    {
        const bool byID = m_source.SameName && contact.id > 0;
        return m_contacts.find(contact.name, contact.type, byID ? std::optional(contact.id) : std::nullopt);
    }

    void relinkGroupLists();
    void relinkChannels();
    void checkChannelCodes();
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
    std::map<CsvListKind, MemberLosses> m_losses;
    int m_prioritiesOff = 0; // named channels that are no members of their lists
};

void Relinker::relinkGroupLists()
{
    m_data.GCall_List.editAll([&](int row, GCallData& list) {
        if (!imported(GroupLists) && !isUsed(list))
            return;
        const GCallImportRefs& members = m_source.refs.groupLists[row];
        const auto ids =
            pairedWith(members.Member_Names, m_source.SameName ? members.Member_IDs : std::nullopt);
        QSet<int> taken;
        qsizetype found = 0;
        const std::vector<int> contacts = findMembers(members.Member_Names, [&](qsizetype at) {
            const int contact = m_contacts.find(members.Member_Names[at], GroupCall, ids[at]);
            found += contact >= 0;
            return contact < 0 || taken.contains(contact) ? -1 : *taken.insert(contact);
        });
        m_losses[GroupLists].add(namedCount(members.Member_Names), found);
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
    relinkUsed(
        m_data.ChannelDadas, m_source.refs.channels, [&](CHData& channel, const ImportRefNames& names) {
            if (imported(Channels, Contacts)) {
                const int contact = findContact(names.contact);
                channel.Call_ID = contact >= 0 ? contact : firstContact;
            }
            if (imported(Channels, RadioIDs))
                channel.Own_ID = radioIDs.find(names.RadioIDName, firstRadioID);
            if (imported(Channels, GroupLists))
                channel.GroupID = groupLists.find(names.GroupListName) + 1;
            if (imported(Channels, ScanLists)) {
                std::ranges::transform(names.ScanName, channel.ScanList.begin(),
                                       [&](const QString& name) { return scanLists.find(name, NoScanList); });
                std::ranges::fill(std::ranges::remove(channel.ScanList, NoScanList), NoScanList);
            }
        });
}

/// Signalling entries are referred to by number. One that is empty gives way to the first that is used.
void Relinker::checkChannelCodes()
{
    const auto check = [&](CsvListKind kind, Target target, auto field) {
        if (!imported(Channels, kind))
            return;
        const int first = validOrFirst(m_data, target, -1);
        m_data.ChannelDadas.editUsed([&](CHData& channel) {
            if (!isRowUsed(m_data, target, channel.*field))
                channel.*field = first;
        });
    };
    check(DtmfCodes, Target::DtmfCodes, &CHData::DTMFCode);
    check(TwoToneCodes, Target::TwoToneCodes, &CHData::RPGRCODE_2T);
    check(FiveToneCodes, Target::FiveToneCodes, &CHData::RPGRCODE_5T);
    check(DtmfDecodes, Target::DtmfOwnIDs, &CHData::DtmfOwnId);
    check(FiveToneDecodes, Target::FiveToneOwnIDs, &CHData::R5toneOwnId);
    if (!imported(Channels, TwoToneDecodes))
        return;
    m_data.ChannelDadas.editUsed([&](CHData& channel) {
        if (!m_data.Tone2_Decodes.used(channel.R2ToneDecGroup - 1))
            channel.R2ToneDecGroup = channel.R2ToneDecGroup > 0 ? m_data.Tone2_Decodes.firstUsed() + 1 : 0;
    });
}

void Relinker::relinkAlarmChannels()
{
    const ChannelIndex channels(m_data, m_source.SameName);
    const auto relink = [&](std::int16_t& row, bool (*admits)(const CHData&)) {
        row = std::max(channels.findOrFirst(channelRef(m_source.before, row), admits), 0);
    };
    relink(m_data.Head.AlertData.AnaChan, [](const CHData&) { return true; });
    relink(m_data.Head.AlertData.DigiChan, [](const CHData& channel) { return channel.Type % 2 == 1; });
}

void Relinker::relinkZones()
{
    const ChannelIndex channels(m_data, m_source.SameName);
    const int usedBefore = m_data.Zones.usedCount();
    relinkUsed(m_data.Zones, m_source.refs.zones, [&](ZoneData& zone, const ZoneImportRefs& names) {
        setMembers(zone.CH_Index, zone.CHs, findChannels(channels, names.members));
        const auto members = firstSlots(zone.CH_Index, zone.CHs);
        m_losses[Zones].add(namedCount(names.members.names), members.size());
        if (members.empty()) {
            zone.Valid = 0;
            return;
        }
        // A side whose channel is not found, or not named, shows the first member, as in the zone editor.
        const auto side = [&](const ChannelRef& wanted) -> std::int16_t {
            const int found = channels.findAmong(members, wanted);
            return static_cast<std::int16_t>(found >= 0 ? found : members.front());
        };
        zone.CurWorkCH = side(names.CurWorkCH);
        zone.CurWorkCH_Sub = side(names.CurWorkCH_Sub);
    });
    // Imported settings bring work zones of their own.
    if (imported(Zones) && !imported(OptionalSettings)) {
        const NameIndex zones(m_data.Zones, &ZoneData::ZoneName);
        OptionData& option = m_data.Head.OptionData;
        for (std::int16_t* zone : {&option.Work_Zone1, &option.Work_Zone2})
            *zone = zones.find(GetZoneName(m_source.before, *zone), 0);
    }
    if (m_data.Zones.usedCount() < usedBefore)
        repairReferences(m_data, Target::Zones);
}

void Relinker::relinkScanLists()
{
    const ChannelIndex channels(m_data, m_source.SameName, NameIndex::Blanks::Ignored);
    const ZonesOfChannels zones(m_data);
    const QStringList noChannel{GetLangText(Text::NoPriorityChannel), GetLangText(Text::CurrentChannel)};
    // A priority channel is a member of its list, or there is none: the radio scans it as a member.
    const auto priority = [&](const ChannelRef& wanted, std::span<const std::int16_t> members) -> int {
        if (const qsizetype none = noChannel.indexOf(presentWording(wanted.name)); none >= 0)
            return static_cast<int>(none);
        if (wanted.name.isEmpty())
            return NoPriorityChannel;
        const int row = channels.find(wanted);
        const int member = std::ranges::count(members, row) > 0 ? row : channels.findAmong(members, wanted);
        m_prioritiesOff += member < 0;
        return member < 0 ? NoPriorityChannel : FirstPriorityChannel + member;
    };
    const int usedBefore = m_data.Scans.usedCount();
    relinkUsed(m_data.Scans, m_source.refs.scanLists, [&](ScanData& list, const ScanImportRefs& names) {
        std::vector<int> members = findChannels(channels, names.members);
        std::erase_if(members, [&](int channel) { return zones.FindZoneByChannel(channel) < 0; });
        m_losses[ScanLists].add(namedCount(names.members.names), std::ssize(members));
        setMembers(list.CH_Index, list.CHs, members);
        std::ranges::transform(list.CH_Index, list.Zone_Index.begin(),
                               [&](int channel) { return zones.FindZoneByChannel(channel); });
        if (members.empty()) {
            list.Valid = 0;
        } else if (imported(ScanLists, Channels)) {
            const auto kept = firstSlots(list.CH_Index, list.CHs);
            list.ScanSet.Scn_PriorityCH1 = static_cast<std::int16_t>(priority(names.PriorityCH1, kept));
            list.ScanSet.Scn_PriorityCH2 = static_cast<std::int16_t>(priority(names.PriorityCH2, kept));
        }
    });
    if (m_data.Scans.usedCount() < usedBefore)
        CompactChannelScanLists(m_data);
    // Priority channels that were not read again follow the members that left with their zones.
    if (!imported(ScanLists, Channels))
        CheckScanPriorityChannels(m_data);
}

void Relinker::relinkRoamingZones()
{
    const NameIndex channels(m_data.Wander_CHs, &WanderCHData::WCName, NameIndex::Blanks::Ignored);
    relinkUsed(m_data.RomaZones, m_source.refs.roamingZones,
               [&](RomaZoneData& zone, const QStringList& names) {
                   setMembers(zone.RomaCH_Index, zone.RomaCH_Count,
                              findMembers(names, [&](qsizetype at) { return channels.find(names[at]); }));
                   m_losses[RoamingZones].add(namedCount(names), zone.RomaCH_Count);
                   zone.Valid = zone.RomaCH_Count > 0;
               });
}

void Relinker::checkQuickCalls()
{
    const auto check = [&](Signalling signalling, CsvListKind kind, Target target) {
        for (QCallData& call : m_data.Head.OneKeyData.Q_Call) {
            if (call.Kind == signalling && imported(QuickCalls, kind) &&
                !isRowUsed(m_data, target, call.Call_ID - 1))
                call.Call_ID = 0;
        }
    };
    check(DtmfSignalling, DtmfCodes, Target::DtmfCodes);
    check(TwoToneSignalling, TwoToneCodes, Target::TwoToneCodes);
    check(FiveToneSignalling, FiveToneCodes, Target::FiveToneCodes);
}

void Relinker::relinkHotKeys()
{
    for (int row = 0; OneKeysData & key : m_data.Head.OneKeyData.OneKeys) {
        const ContactRef& target = m_source.refs.hotKeys[row++];
        if (key.CallAttr == QuickCallAttr && imported(HotKeys, QuickCalls))
            key.CallList = quickCallNumber(target.name);
        if (key.CallAttr == DigitalCallAttr && imported(HotKeys, Contacts))
            key.CallList = findContact(target) + 1;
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
    return relinker.lossNote();
}

} // namespace radio::csv

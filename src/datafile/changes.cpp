/*
 * Decides whether two data sets are alike by comparing copies of their records from which the
 * fields that do not count were cleared. isSameData() goes through settings, lists and audio in
 * this order and stops at the first part that differs. Record pairs meet in isSameRecord(), which
 * applies the dropIgnored() overload of their type, then any clearing meant for one table, and
 * then the record's own ==.
 */
#include "datafile/changes.h"

namespace radio::datafile {
namespace {

// Every field counts unless an overload of dropIgnored() clears it, so that a new field cannot be forgotten.

template <typename... Fields>
void clear(Fields&... fields)
{
    ((fields = Fields{}), ...);
}

// With a count of 3, slots 0 to 2 stay and the rest become 0, so leftovers behind the last member
// make no difference.
void clearAfter(auto& members, int count)
{
    std::fill(members.begin() + std::ssize(firstSlots(members, count)), members.end(), 0);
}

// Serves the types without an overload of their own. An overload below replaces it entirely, so it
// must clear Reserve or Reserved itself, and it should stand above isSameRecord() to be found
// there.
template <typename Record>
void dropIgnored(Record& r)
{
    if constexpr (requires { r.Reserve; })
        clear(r.Reserve);
    if constexpr (requires { r.Reserved; })
        clear(r.Reserved);
}

void dropIgnored(CHData& r)
{
    clear(r.Reserve1, r.Call_ID_Index, r.Reserve2, r.Reserve);
}

void dropIgnored(PCData& r)
{
    clear(r.Reserve1, r.Reserve);
}

void dropIgnored(ZoneData& r)
{
    clear(r.Reserve1, r.Reserve2, r.Reserve3);
    clearAfter(r.CH_Index, r.CHs);
}

void dropIgnored(ScanData& r)
{
    clear(r.Reserve1, r.Reserve);
    clearAfter(r.Zone_Index, r.CHs);
    clearAfter(r.CH_Index, r.CHs);
}

void dropIgnored(CBData& r)
{
    clear(r.Reserve1, r.Reserve);
}

void dropIgnored(ContactData& r)
{
    clear(r.Reserve1, r.Reserve2, r.Reserve3, r.Reserve4, r.Reserve5, r.Reserve6);
}

void dropIgnored(GCallData& r)
{
    clearAfter(r.ContactID, r.G_Count);
}

void dropIgnored(PreSMSData& r)
{
    clear(r.Reserve1, r.NextIndex, r.TextSlot, r.Reserve2, r.Reserve3, r.Reserve);
}

void dropIgnored(RomaZoneData& r)
{
    clear(r.ID, r.Reserve);
    clearAfter(r.RomaCH_Index, r.RomaCH_Count);
}

void dropIgnored(ZoneBarsData& r)
{
    clear(r.Reserve1, r.Reserve);
}

void dropIgnored(RecordData& r)
{
    clear(r.CallType, r.Extra, r.CallID, r.Reserve);
}

void dropIgnored(AuxRecordData& r)
{
    // Elements 4 to 7 and those from 24 on do not count; 0 to 3 and 8 to 23 are compared.
    std::fill_n(r.Content.begin() + 4, 4, 0);
    clearAfter(r.Content, 24);
}

void dropIgnored(Tone5Data& r)
{
    clear(r.Reserved);
    // Valid is ignored for these two codes, whereas in the loop over Info it still counts.
    for (Tone5InfoData* code : {&r.InfoStart, &r.InfoEnd})
        clear(code->ID, code->Valid, code->Reserved);
    for (Tone5InfoData& code : r.Info)
        clear(code.ID, code.Reserved);
    for (Tone5InfoCodeData& code : r.InfoCode)
        clear(code.Reserved);
}

void dropIgnored(Tone2Data& r)
{
    clear(r.DecodeType, r.Reserved);
    for (Tone2InfData& code : r.Inf)
        clear(code.Reserved);
}

void dropIgnored(OptionData& r)
{
    clear(r.Reserved_Start_Char, r.Reserved_EMG_Kind, r.Reserved_DigiKillEn, r.Reserved_Bytes1,
          r.Reserved_Bytes2, r.Scan_Pri_Current, r.GroupCallS_Ext, r.Contact_Compression,
          r.RX_Contact_Compression, r.File_Optimization);
}

void dropIgnored(OptionExData& r)
{
    clear(r.ExTxTalkAliasName, r.Reserved);
}

void dropIgnored(AlertData& r)
{
    ContactData& c = r.AlarmContact;
    // Works the other way round from the other overloads: it names the five fields that count and
    // resets the rest, so a new field of ContactData is ignored here until it is added.
    c = {.Call_Type = c.Call_Type, .Name = c.Name, .City = c.City, .Code = c.Code, .Ring = c.Ring};
}

void dropIgnored(OneKeyData& r)
{
    for (OneKeysData& key : r.OneKeys)
        clear(key.Reserved1, key.Reserved2);
}

/// `dropMore` clears what does not count in one table only.
template <typename Record>
bool isSameRecord(Record one, Record other, auto... dropMore)
{
    // The parameters are copies, so the clearing leaves both data sets untouched.
    for (Record* record : {&one, &other}) {
        dropIgnored(*record);
        (dropMore(*record), ...);
    }
    return one == other;
}

bool isSameInAllRows(const auto& table, const auto& other)
{
    return table.equals(other, [](const auto& a, const auto& b) { return isSameRecord(a, b); });
}

bool isSameInUsedRows(const auto& table, const auto& other, auto... dropMore)
{
    return table.equals(other, [&](const auto& a, const auto& b) {
        // Valid must match first. Two unused rows are then alike whatever they still hold, and
        // used rows are compared in full.
        return a.Valid == b.Valid && (!isUsed(a) || isSameRecord(a, b, dropMore...));
    });
}

// Looks for a used recording whose audio differs; a negative result means that there is none. It
// walks the RecordTable of `a` alone and applies its ByteCount to both sides, which relies on
// isSameLists() having found the two tables alike before.
bool isSameAudio(const DataSet& a, const DataSet& b)
{
    return a.RecordTable.findUsed([&](int row, const RecordData& record) {
        const RecordAudioData& one = a.RecordAudioTable[row];
        const RecordAudioData& other = b.RecordAudioTable[row];
        // With a ByteCount of 320, buffers of 320 and 512 bytes are alike if their first 320 bytes
        // match.
        return one.Loaded != other.Loaded ||
               (one.Loaded > 0 && one.Audio.left(record.ByteCount) != other.Audio.left(record.ByteCount));
    }) < 0;
}

bool isSameSettings(const DataSet& a, const DataSet& b)
{
    bool same = true;
    // The visit cannot be stopped early, but once `same` is false the remaining records are no
    // longer compared.
    forEachComparedSettings(
        [&](const char*, const auto& one, const auto& other) { same = same && isSameRecord(one, other); }, a,
        b);
    return same;
}

bool isSameLists(const DataSet& a, const DataSet& b)
{
    const auto allRows = [&](auto... tables) { return (isSameInAllRows(a.*tables, b.*tables) && ...); };
    const auto usedRows = [&](auto... tables) { return (isSameInUsedRows(a.*tables, b.*tables) && ...); };
    // Status still counts in MsgList9 and MsgList10, and MyFriend in RX_Contacts, because those
    // tables are compared without these functions.
    const auto dropStatus = [](PreSMSData& message) { clear(message.Status); };
    const auto dropFriendMark = [](ContactData& contact) { clear(contact.MyFriend); };
    return allRows(&DataSet::GCall_List, &DataSet::Tone2_Decodes, &DataSet::EMG_Codes, &DataSet::AESKeys,
                   &DataSet::ARC4Keys, &DataSet::ZoneBars) &&
           isSameInUsedRows(a.PreSMSs, b.PreSMSs, dropStatus) &&
           isSameInUsedRows(a.MsgList11, b.MsgList11, dropStatus) &&
           isSameInUsedRows(a.Contacts, b.Contacts, dropFriendMark) &&
           usedRows(&DataSet::ChannelDadas, &DataSet::Person, &DataSet::Zones, &DataSet::Scans, &DataSet::CBs,
                    &DataSet::FMDadas, &DataSet::Wander_CHs, &DataSet::RomaZones, &DataSet::DTMF_Decodes,
                    &DataSet::Tone5_Decodes, &DataSet::MsgList9, &DataSet::MsgList10, &DataSet::AuxRecords1,
                    &DataSet::AuxRecords2, &DataSet::AuxRecords3, &DataSet::RecordTable,
                    &DataSet::RX_Contacts);
}

} // namespace

bool isSameData(const DataSet& one, const DataSet& other)
{
    // Audio must stay behind the lists, whose comparison covers the ByteCount that isSameAudio()
    // uses.
    return isSameSettings(one, other) && isSameLists(one, other) && isSameAudio(one, other);
}

} // namespace radio::datafile

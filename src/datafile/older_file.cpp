#include "datafile/older_file.h"

#include "datafile/packed_contacts.h"
#include "model/code_texts.h"
#include "model/defaults.h"
#include "model/packed_form.h"
#include "platform/language.h"

#include <QScopeGuard>

namespace radio::datafile {
namespace {

constexpr TextId LoadingFile = T(30600, "Loading the file…");
constexpr TextId RowCount = T(111140, "%1: %2 is no row count of this list, which has %3 rows");
constexpr TextId RowOutside = T(111141, "%1: a record of the file stands in row %2, and the list has…");
constexpr TextId RowTwice = T(111142, "%1: two records of the file stand in row %2");
constexpr TextId UnnamedTable = T(111143, "Table %1 of the file");
constexpr TextId RowOf = T(109010, "%1, row %2");
constexpr TextId FileEndsInside = T(111178, "%1: the file ends inside what begins at byte %2");
constexpr TextId FileEndsInRecord =
    T(111179, "%1: the file ends inside record %2 of the %3 that its count gives…");
constexpr TextId NoSoundArray = T(111180, "%1: the sound at byte %2 is not one array of bytes");
constexpr TextId BlockLength = T(111181, "%1: %2 is no length of a packed block, which holds 1 to %3 bytes");
constexpr TextId FriendIndex =
    T(111182, "%1: %2 is no index of a row of the contact database, which counts them…");
constexpr TextId TableCountsName = T(111183, "Row counts of the tables");

/// Only a file of this size has the head record with a second, unused set of counts.
constexpr qsizetype LargeHeadFileSize = 33032348;
constexpr qsizetype MaxContactBlockSize = 44500001;

using TableCounts = std::array<std::int32_t, 100>;
constexpr int CountedTables = 17;

struct OldGCallData {
    std::int16_t ID = 0;
    std::int16_t Valid = 0;
    FixedText<20> G_Name;
    std::int16_t G_Count = 0;
    std::array<std::int32_t, 14> ContactID{};
};

CHData ConvertOldChannelData(const OldCHData& old)
{
    // The two records are alike up to the older one's reserved bytes.
    static const qsizetype size = pack(CHData{}).size();
    const QByteArray bytes = pack(old).chopped(std::ssize(old.Reserve)).leftJustified(size, '\0');
    CHData channel;
    PackedReader{bytes}(channel);
    return channel;
}

GCallData ConvertOldGCallData(const OldGCallData& old)
{
    GCallData list{.ID = old.ID, .Valid = old.Valid, .G_Count = old.G_Count};
    list.G_Name = old.G_Name.view();
    list.ContactID.fill(NoMember);
    std::ranges::copy(firstSlots(old.ContactID, old.G_Count), list.ContactID.begin());
    return list;
}

/// Longer tables take memory only for their used rows, so their empty rows get no numbers.
constexpr int MaxNumberedRows = decltype(DataSet::Contacts)::size();

class OlderFileReader {
public:
    OlderFileReader(QByteArrayView file, OlderFile& result, Progress* progress)
        : m_in(file), m_fileSize(file.size()), m_result(result), m_data(result.data),
          m_option(result.data.Head.OptionData), m_progress(progress)
    {
    }

    bool read(ChannelLayout channels)
    {
        readHead();
        if (m_in.ok() && !isBandIndex(m_data.BandIndex())) {
            const FileHead& head = m_data.Head.FileHead;
            refuse(placeIn({.list = node::ModelInformation}, head, &head.Band), QString::number(head.Band));
        }
        noteEnd();
        if (!ok())
            return false;
        if (m_option.File_Optimization == 1)
            readCountedLayout(channels);
        else
            readCompleteLayout();
        noteEnd();
        return ok();
    }

private:
    bool ok() const { return m_ok && m_in.ok(); }

    /// Where the next byte lies in the file.
    qsizetype offset() const { return m_fileSize - m_in.bytesLeft(); }

    /// What the reader reads now, for the refusal of a file that ends inside it.
    struct Reading {
        QString what; // a list, a table or a part of the head
        int record = -1; // 0-based; -1 while it is read as a whole
        qsizetype records = -1; // that the count of a counted table gives; -1 for the rows of a complete one
        qsizetype offset = 0; // where the part or the record begins
    };

    /// The reader reads `what` from here on, as a whole or, until the next call, record by record.
    void reading(const QString& what, qsizetype records = -1)
    {
        noteEnd();
        m_reading = {what, -1, records, offset()};
    }
    void readingRecord(int record)
    {
        noteEnd();
        m_reading.record = record;
        m_reading.offset = offset();
    }

    /// Once the file has ended inside what was read last, says so, unless the read had ended already. Each
    /// step of reading() calls it before it goes on, so it names where the file first ran short.
    void noteEnd()
    {
        if (m_in.ok() || !m_ok)
            return;
        const Reading& r = m_reading;
        if (r.record < 0)
            m_result.refusal = GetLangText(FileEndsInside).arg(r.what).arg(r.offset);
        else if (r.records < 0)
            m_result.refusal = GetLangText(FileEndsInside)
                                   .arg(GetLangText(RowOf).arg(r.what).arg(r.record + 1))
                                   .arg(r.offset);
        else
            m_result.refusal =
                GetLangText(FileEndsInRecord).arg(r.what).arg(r.record + 1).arg(r.records).arg(r.offset);
        m_ok = false;
    }

    template <typename Value>
    Value next()
    {
        Value value{};
        m_in(value);
        return value;
    }

    GCallData nextOldGroupList()
    {
        OldGCallData old;
        m_in(old.ID, old.Valid, old.G_Name, old.G_Count, old.ContactID);
        return ConvertOldGCallData(old);
    }

    /// The member slots of the group lists that the file holds.
    qsizetype groupListSlots() const
    {
        const bool isFull = m_option.File_Optimization == 1 && m_option.GroupCallS_Ext == 1;
        return isFull ? std::ssize(GCallData{}.ContactID) : std::ssize(OldGCallData{}.ContactID);
    }

    /// Ends the read at a value that the stream of a data file cannot hold as the file holds it, so that a
    /// save could not store it as it stands; an empty value names a damaged entry.
    void refuse(const FieldPlace& place, const QString& value) { refuse(describe(UnfitValue{place, value})); }

    /// Ends the read, with the line that says why below the file error; a file that ended before says that.
    void refuse(const QString& cause)
    {
        noteEnd();
        if (ok())
            m_result.refusal = cause;
        m_ok = false;
    }

    /// A used list's member count outside its slots ends the read, as it ends that of a data file. A slot
    /// within the count that holds no member is an empty slot, which older files count at times: the list is
    /// taken with its members, and the count that changed is named. A list that is not in use is not kept.
    void checkMembers(const void* table, int row, const auto& list, std::int16_t& count, qsizetype slotCount,
                      auto& members, auto&... parallel)
    {
        if (!isUsed(list))
            return;
        const FieldPlace place = placeIn({.list = listOf(table), .row = row}, list, &count);
        if (count < 0 || count > slotCount) {
            refuse(place, QString::number(count));
            return;
        }
        if (const std::optional<int> stored = closeUpMembers(count, members, parallel...))
            m_result.changes.push_back(
                {ChangedValue::MemberCount, place, QString::number(count), QString::number(*stored)});
    }

    // Each record that a table takes is checked here.
    void check(const void* table, int row, ZoneData& zone)
    {
        checkMembers(table, row, zone, zone.CHs, std::ssize(zone.CH_Index), zone.CH_Index);
    }
    void check(const void* table, int row, ScanData& list)
    {
        checkMembers(table, row, list, list.CHs, std::ssize(list.CH_Index), list.CH_Index, list.Zone_Index);
    }
    void check(const void* table, int row, GCallData& list)
    {
        checkMembers(table, row, list, list.G_Count, groupListSlots(), list.ContactID);
    }
    /// A used contact is taken as a data file's packed block can give it back, and what that changes is
    /// named.
    void check(const void* table, int row, ContactData& contact)
    {
        if (isUsed(contact))
            noteContactTexts(table, row, leaveOutEndBlanks(contact));
    }
    void check(const void*, int, const auto&) {}

    void noteContactTexts(const void* table, int row, const std::vector<ContactMisfit>& texts)
    {
        for (const ContactMisfit& text : texts) {
            if (text.kept != text.value)
                m_result.changes.push_back({ChangedValue::ContactText,
                                            {.list = listOf(table), .row = row, .field = text.field},
                                            quoted(text.kept),
                                            quoted(text.value)});
        }
    }

    /// A contact of a packed block: bits set in its padding are damage, and a text that the block of a data
    /// file could not hold as it stands is kept as near as it can and named.
    void takePackedContact(const void* table, int row, ContactData& contact,
                           const std::vector<ContactMisfit>& misfits)
    {
        if (std::ranges::any_of(misfits, [](const ContactMisfit& misfit) { return !misfit.field; })) {
            refuse({.list = listOf(table), .row = row}, QString());
            return;
        }
        std::vector<ContactMisfit> texts = leaveOutEndBlanks(contact);
        for (const ContactMisfit& misfit : misfits) {
            const auto same = std::ranges::find(texts, misfit.field, &ContactMisfit::field);
            if (same == texts.end())
                texts.push_back(misfit);
            else
                same->value = misfit.value;
        }
        noteContactTexts(table, row, texts);
    }

    static QString quoted(const QString& text) { return '"' + text + '"'; }

    /// The sound of a recording, which its record form stores as a dynamic array of bytes.
    void readAudio(int row)
    {
        readingRecord(row);
        RecordAudioData audio{.Loaded = next<std::int16_t>()};
        const auto dimensions = next<std::int16_t>();
        if (dimensions != 0) {
            const auto [size, lowerBound] =
                dimensions == 1 ? next<std::array<std::int32_t, 2>>() : std::array<std::int32_t, 2>{-1, 0};
            if (size < 0) {
                refuse(GetLangText(NoSoundArray)
                           .arg(GetLangText(RowOf).arg(nameOf(&m_data.RecordTable)).arg(row + 1))
                           .arg(m_reading.offset));
                return;
            }
            audio.Audio = m_in.take(size).toByteArray();
        }
        if (audio != RecordAudioData{})
            m_data.RecordAudioTable.edit(row) = audio;
    }

    /// The list of a table, for messages; nothing for one that a data file does not keep.
    std::optional<TextId> listOf(const void* table) const
    {
        using namespace node;
        const DataSet& d = m_data;
        const std::pair<const void*, TextId> lists[] = {
            {&d.ChannelDadas, ChannelList}, {&d.Person, RadioIdList},    {&d.Zones, ZoneList},
            {&d.Scans, ScanListList},       {&d.CBs, AddressBookList},   {&d.Contacts, ContactList},
            {&d.RX_Contacts, DatabaseList}, {&d.PreSMSs, MessageList},   {&d.GCall_List, GroupListList},
            {&d.FMDadas, FmList},           {&d.Tone2_Decodes, TwoTone}, {&d.Tone5_Decodes, FiveTone},
            {&d.DTMF_Decodes, Dtmf},
        };
        for (const auto& [candidate, list] : lists) {
            if (candidate == table)
                return list;
        }
        return std::nullopt;
    }

    /// The name of any table, for messages: that of its list or, where no window shows it, its place among
    /// the counts of a counted file.
    QString nameOf(const void* table) const
    {
        if (const std::optional<TextId> list = listOf(table))
            return GetLangText(*list);
        const DataSet& d = m_data;
        if (table == &d.EMG_Codes)
            return GetLangText(node::PrivacyCodeList);
        const std::pair<const void*, int> counted[] = {
            {&d.AuxRecords1, 7}, {&d.AuxRecords2, 8}, {&d.AuxRecords3, 9}, {&d.MsgList9, 10},
            {&d.MsgList10, 11},  {&d.MsgList11, 12},  {&d.RecordTable, 15}};
        const auto* place = std::ranges::find(counted, table, &std::pair<const void*, int>::first);
        return GetLangText(UnnamedTable).arg(place == std::end(counted) ? 0 : place->second + 1);
    }

    /// Names the texts that `reader` kept otherwise than the file holds them, in that list and row: those of
    /// `record`, which holds the texts that `reader` read since it was last asked, in the same order. A text
    /// of an entry of `entries`, lists within the record, is named by the entry's row.
    void noteTexts(PackedReader& reader, const auto& record, std::optional<TextId> list, int row,
                   const auto&... entries)
    {
        noteTextsIn(reader, record, record, list, row, entries...);
    }

    /// As noteTexts(), where `read` holds the texts and `captioned` is the record whose captions name them.
    void noteTextsIn(PackedReader& reader, const auto& read, const auto& captioned,
                     std::optional<TextId> list, int row, const auto&... entries)
    {
        const std::vector<PackedReader::NearText> nearTexts = reader.takeNearTexts();
        if (nearTexts.empty() || !list)
            return;
        PackedTexts fields;
        fields(read);
        for (const PackedReader::NearText& text : nearTexts) {
            const void* field = text.text < std::ssize(fields.fields) ? fields.fields[text.text] : nullptr;
            FieldPlace place = placeIn({.list = list, .row = row}, captioned, field);
            (placeInEntries(place, entries, field), ...);
            m_result.changes.push_back(
                {textChange(text.near.change), place, RTrimToNull(text.near.text).toString()});
        }
    }

    /// Names `place` by the entry of `entries` that holds the field, when there is one.
    static void placeInEntries(FieldPlace& place, const auto& entries, const void* field)
    {
        const auto* address = static_cast<const std::byte*>(field);
        const auto* first = reinterpret_cast<const std::byte*>(entries.data());
        const std::less<const std::byte*> before;
        if (before(address, first) || !before(address, first + sizeof entries))
            return;
        const auto row = static_cast<int>((address - first) / sizeof entries.front());
        place = placeIn({.list = place.list, .row = row}, entries[row], field);
    }

    void readHead()
    {
        const bool isLarge = m_in.bytesLeft() == LargeHeadFileSize;
        HeadData& head = m_data.Head;
        using namespace node;
        reading(GetLangText(ModelInformation));
        m_in(head.FileHead);
        m_in.takeNearTexts(); // the model and version, which the file's test has read
        if (isLarge)
            m_in.take(sizeof(TableCounts));
        reading(GetLangText(FiveTone));
        m_in(head.Tone5Data);
        noteTexts(m_in, head.Tone5Data, FiveTone, -1, head.Tone5Data.InfoCode, head.Tone5Data.Info);
        reading(GetLangText(Dtmf));
        m_in(head.DTMFData);
        noteTexts(m_in, head.DTMFData, Dtmf, -1, head.DTMFData.EncInfo);
        noteUnusedCodes(head.DTMFData);
        reading(GetLangText(TwoTone));
        m_in(head.Tone2Data);
        noteTexts(m_in, head.Tone2Data, TwoTone, -1, head.Tone2Data.Inf);
        reading(GetLangText(OptionalSettings));
        m_in(head.OptionData);
        noteTexts(m_in, head.OptionData, OptionalSettings, -1);
        reading(GetLangText(AlarmSettings));
        m_in(head.AlertData);
        noteTexts(m_in, head.AlertData, AlarmSettings, -1);
        reading(GetLangText(HotKeys));
        m_in(head.OneKeyData);
        noteTexts(m_in, head.OneKeyData, HotKeys, -1, head.OneKeyData.S_Content, head.OneKeyData.OneKeys);
    }

    /// A DTMF code whose length is below 0 is not in use, as one of length 0, and a save leaves out its
    /// digits: those are named.
    void noteUnusedCodes(const DTMFData& dtmf)
    {
        for (int row = 0; row < std::ssize(dtmf.EncInfo); ++row) {
            const DTMFEncInfoData& code = dtmf.EncInfo[row];
            if (code.Length < 0 && !code.Code.isEmpty())
                m_result.changes.push_back({ChangedValue::UnusedDtmfCode,
                                            placeIn({.list = node::Dtmf, .row = row}, code, &code.Code),
                                            DTMFCodeToText(code.Code.view())});
        }
    }

    void readWhole(auto&... tables)
    {
        ((reading(nameOf(&tables)), tables.editAll([&](int row, auto& record) {
             readingRecord(row);
             m_in(record);
             noteTexts(m_in, record, listOf(&tables), row);
             check(&tables, row, record);
         })),
         ...);
    }

    /// Passes over the empty rows, which are nearly all, without unpacking them.
    template <typename Record, int Rows>
    void readWholeSparse(Table<Record, Rows>& table)
    {
        const qsizetype recordSize = pack(Record{}).size();
        table.clear();
        reading(nameOf(&table));
        for (int row = 0; row < Rows && ok(); ++row) {
            readingRecord(row);
            const QByteArrayView bytes = m_in.take(recordSize);
            decltype(Record::ID) number = 0;
            decltype(Record::Valid) valid = 0;
            PackedReader{bytes}(number, valid);
            if (valid > 0) {
                PackedReader reader(bytes);
                Record& record = table.edit(row);
                reader(record);
                noteTexts(reader, record, listOf(&table), row);
                check(&table, row, record);
            }
        }
    }

    void readCompleteLayout()
    {
        DataSet& d = m_data;
        readWhole(d.ChannelDadas, d.Person, d.Zones, d.Scans, d.CBs, d.Contacts);
        readWholeSparse(d.RX_Contacts);
        readWhole(d.AuxRecords1, d.AuxRecords2, d.AuxRecords3, d.MsgList9, d.MsgList10, d.MsgList11,
                  d.PreSMSs, d.FMDadas);
        readWholeSparse(d.RecordTable);
        d.RecordAudioTable.clear();
        reading(nameOf(&d.RecordTable));
        for (int row = 0; row < d.RecordAudioTable.size() && ok(); ++row)
            readAudio(row);
        reading(nameOf(&d.GCall_List));
        d.GCall_List.editAll([&](int row, GCallData& list) {
            readingRecord(row);
            list = nextOldGroupList();
            noteTexts(m_in, list, listOf(&d.GCall_List), row);
            check(&d.GCall_List, row, list);
        });
        readCodeTables();
        m_option.ContactOutSetEn = 1;
    }

    void readCodeTables()
    {
        readWhole(m_data.EMG_Codes);
        reading(GetLangText(node::RepeaterOffsetList));
        m_in(m_data.AutoRepFreqs);
        readWhole(m_data.Tone2_Decodes);
    }

    /// Reads the next counted table: `nextRecord()` gives its stored records, and nothing when they end
    /// early. Each goes to the row that its number names, or without one to that of its position, and then
    /// `checkRow(row)` looks at it. Returns those rows.
    template <typename Record, int Rows>
    std::vector<int> expandTable(Table<Record, Rows>& table, auto nextRecord, auto checkRow)
    {
        const int tableNumber = m_nextTable++;
        const std::int32_t count = m_counts[tableNumber];
        std::vector<int> rows;
        std::vector<bool> isTaken(Rows);
        if constexpr (Rows > MaxNumberedRows)
            table.clear();
        else
            emptyRows(table);
        const QString name = nameOf(&table);
        if (count < 0 || count > Rows)
            refuse(GetLangText(RowCount).arg(name, QString::number(count), QString::number(Rows)));
        reading(name, count);
        for (int position = 0; position < count && ok(); ++position) {
            readingRecord(position);
            const std::optional<Record> record = nextRecord();
            if (m_progress)
                m_progress->nextItem();
            if (!record)
                continue;
            // A record without a number of its own stands at its position.
            const std::int64_t number = record->ID > 0 ? std::int64_t{record->ID} : position + 1;
            if (number > Rows)
                refuse(GetLangText(RowOutside).arg(name, QString::number(number), QString::number(Rows)));
            else if (isTaken[number - 1])
                refuse(GetLangText(RowTwice).arg(name, QString::number(number)));
            if (!ok())
                break;
            const int row = static_cast<int>(number - 1);
            isTaken[row] = true;
            (table.edit(row) = *record).ID = row + 1;
            noteTexts(m_in, table[row], listOf(&table), row);
            checkRow(row);
            rows.push_back(row);
        }
        return rows;
    }

    template <typename Record, int Rows>
    std::vector<int> expandTable(Table<Record, Rows>& table, auto nextRecord)
    {
        return expandTable(table, nextRecord, [&](int row) { check(&table, row, table.edit(row)); });
    }

    template <typename Record, int Rows>
    std::vector<int> expandTable(Table<Record, Rows>& table)
    {
        return expandTable(table, [&] { return next<Record>(); });
    }

    void expandContacts(auto& table, bool isPacked)
    {
        if (!isPacked) {
            expandTable(table);
            return;
        }
        const QString name = nameOf(&table);
        reading(name);
        const auto length = next<std::int32_t>();
        if (length <= 0 || length > MaxContactBlockSize)
            refuse(GetLangText(BlockLength).arg(name).arg(length).arg(MaxContactBlockSize));
        reading(name);
        ContactUnpacker block(m_in.take(length));
        bool isShort = false;
        expandTable(
            table,
            [&] {
                ContactData contact;
                isShort = isShort || !block.next(contact);
                return isShort ? std::nullopt : std::optional(contact);
            },
            [&](int row) { takePackedContact(&table, row, table.edit(row), block.misfits()); });
        m_result.shortContactBlocks += isShort;
    }

    ScanData nextScanList()
    {
        auto list = next<ScanData>();
        // Without the choice "selected channel", the channels are numbered from one lower.
        for (std::int16_t* priority : {&list.ScanSet.Scn_PriorityCH1, &list.ScanSet.Scn_PriorityCH2}) {
            if (m_option.Scan_Pri_Current == 0 && *priority > 0)
                ++*priority;
        }
        return list;
    }

    void ExpandFileTables(ChannelLayout channels)
    {
        DataSet& d = m_data;
        expandTable(d.ChannelDadas, [&] {
            return channels == ChannelLayout::Older ? ConvertOldChannelData(next<OldCHData>())
                                                    : next<CHData>();
        });
        expandTable(d.Person);
        expandTable(d.Zones);
        expandTable(d.Scans, [&] { return nextScanList(); });
        expandTable(d.CBs);
        expandContacts(d.Contacts, m_option.Contact_Compression == 1);
        expandContacts(d.RX_Contacts, m_option.RX_Contact_Compression == 1);
        for (auto* records : {&d.AuxRecords1, &d.AuxRecords2, &d.AuxRecords3})
            expandTable(*records);
        for (auto* messages : {&d.MsgList9, &d.MsgList10, &d.MsgList11, &d.PreSMSs})
            expandTable(*messages);
        expandTable(d.FMDadas);
        d.RecordAudioTable.clear();
        const std::vector<int> recordings = expandTable(d.RecordTable);
        reading(nameOf(&d.RecordTable));
        for (const int row : recordings)
            readAudio(row);
        expandTable(d.GCall_List,
                    [&] { return m_option.GroupCallS_Ext == 1 ? next<GCallData>() : nextOldGroupList(); });
    }

    void readFriendMarks()
    {
        const QString name = GetLangText(node::FriendList);
        reading(name);
        const auto count = next<std::int32_t>();
        reading(name, count);
        for (int mark = 0; mark < count && ok(); ++mark) {
            readingRecord(mark);
            const auto row = next<std::int32_t>();
            if (!m_in.ok())
                break;
            if (!m_data.RX_Contacts.contains(row))
                refuse(GetLangText(FriendIndex).arg(name).arg(row).arg(m_data.RX_Contacts.size() - 1));
            else if (m_data.RX_Contacts.used(row))
                m_data.RX_Contacts.edit(row).MyFriend = 1;
        }
    }

    void readCountedLayout(ChannelLayout channels)
    {
        reading(GetLangText(TableCountsName));
        m_in(m_counts);
        if (m_progress)
            m_progress->begin(GetLangText(LoadingFile), {m_counts.begin(), m_counts.begin() + CountedTables});
        const QScopeGuard endProgress([&] {
            if (m_progress)
                m_progress->end();
        });
        ExpandFileTables(channels);
        readCodeTables();
        reading(GetLangText(node::OptionalSettings));
        m_in(m_data.OptToneTipData, m_data.GpsExampleText);
        noteTextsIn(m_in, m_data.GpsExampleText, m_data, node::OptionalSettings, -1);
        readWhole(m_data.Tone5_Decodes, m_data.DTMF_Decodes);
        readFriendMarks();
        reading(GetLangText(node::OptionalSettings));
        m_in(m_data.AutoRepFreq, m_data.OptionExData);
        noteTexts(m_in, m_data.OptionExData, node::OptionalSettings, -1);
        reading(GetLangText(node::Aprs));
        m_in(m_data.M71APRSData);
        noteTexts(m_in, m_data.M71APRSData, node::Aprs, -1);
    }

    PackedReader m_in;
    qsizetype m_fileSize;
    Reading m_reading;
    OlderFile& m_result;
    DataSet& m_data;
    OptionData& m_option;
    Progress* m_progress;
    TableCounts m_counts{};
    int m_nextTable = 0;
    bool m_ok = true;
};

} // namespace

std::optional<OlderFile> LoadOldFile(QByteArrayView file, ChannelLayout channels, DataSet data,
                                     Progress* progress)
{
    OlderFile result{.data = std::move(data)};
    if (!OlderFileReader(file, result, progress).read(channels) && !result.refusal)
        return std::nullopt;
    return result;
}

} // namespace radio::datafile

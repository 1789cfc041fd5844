/*
 * Moves digital contacts between a data set and the radio's image, in two forms. The contact list
 * has a fixed slot for each row, with an index and a bitmap of free rows; the database packs
 * records of varying length end to end across memory banks. A write finishes each form with a
 * sorted index of keys, which a read ignores. The keys come from ArrangeContactData, which must
 * have closed the gaps first, because the database encoder pairs key and record by row.
 */
#include "codec/contact_arrangement.h"
#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

// Too large for the signed 32-bit test in decodeContacts, so a row with this entry reads back as
// unused.
constexpr std::int64_t FreeIndexEntry = 0xFFFFFFFF;

constexpr TextId NoRoomLeft = T(99016, "the radio has no room left for it");

/// The radio finds a contact by its sort key, of 32 bits, which an ID from 80,000,000 on does not fit.
void contactId(SlotWriter& slot, int offset, const ContactData& contact)
{
    dmrId(slot, offset, contact.Code);
    // The key is twice the ID's digits read as hexadecimal, plus the call type's low bit.
    // 79,999,999 gives at most F3333333h, which fits; 80,000,000 gives 100000000h, which needs a
    // 33rd bit.
    slot.accept(std::in_range<std::uint32_t>(sortKey(contact)), contact.Code);
}

void contactId(SlotReader& slot, int offset, ContactData& contact)
{
    dmrId(slot, offset, contact.Code);
}

// The second number of a text is the room it takes: Name starts at 1 with 18 bytes, so City starts
// at 19. Remarks ends the slot at 83 + 17 = 100 bytes.
constexpr auto contactSlot = [](auto& slot, auto& contact) {
    slot.byte(0, contact.Call_Type);
    slot.text(1, {16, 18}, contact.Name);
    slot.text(19, {15, 16}, contact.City);
    contactId(slot, 35, contact);
    slot.masked(39, 4, contact.Ring);
    slot.text(40, {8, 9}, contact.CallSign);
    slot.text(49, {16, 17}, contact.Prov);
    slot.text(66, {16, 17}, contact.Country);
    slot.text(83, {16, 17}, contact.Remarks);
};

/// No database record is read further than this, and a write sends this much from the start of each.
constexpr Address RecordWindow = 100;
constexpr int RecordIDOffset = 1;

/// Returns the record's length.
Address databaseRecord(auto& slot, auto& contact)
{
    slot.byte(0, contact.Call_Type);
    contactId(slot, RecordIDOffset, contact);
    slot.masked(5, 4, contact.Ring);
    slot.bits(5, {4, 4}, contact.MyFriend);
    // Each text starts where the one before ended, so the order of these calls is the format. With
    // all texts at full room the length is 6 + 18 + 16 + 9 + 17 + 17 + 17 = 100, just what
    // RecordWindow holds.
    int end = 6;
    end += slot.text(end, {16, 18}, contact.Name);
    end += slot.text(end, {15, 16}, contact.City);
    end += slot.text(end, {8, 9}, contact.CallSign);
    end += slot.text(end, {16, 17}, contact.Prov);
    end += slot.text(end, {16, 17}, contact.Country);
    end += slot.text(end, {16, 17}, contact.Remarks);
    return end;
}

/// Calls `use(address, part)` for the parts of a window at a packed offset: two when it crosses a bank's end.
void forEachBankPart(Address offset, std::span<std::uint8_t> window, auto use)
{
    constexpr Address UsedPerBank = memory::DigitalContactDB.size;
    // With 60 bytes left in the bank, a window of 100 splits into 60 and 40. The second part is
    // not split again, so a window must not be longer than a bank.
    const auto inBank =
        static_cast<Address>(std::min<std::size_t>(window.size(), UsedPerBank - offset % UsedPerBank));
    use(memory::databaseAddress(offset), window.first(inBank));
    if (inBank < window.size())
        use(memory::databaseAddress(offset + inBank), window.subspan(inBank));
}

/// Reports one phase of the work on a database that is large enough to take a while.
class PhaseReport {
public:
    // The pointer is dropped for 3000 steps or fewer, so the other methods need only test it for
    // null, and a division by zero steps cannot happen.
    PhaseReport(EncodeProgress* progress, EncodeProgress::Phase phase, std::size_t steps)
        : m_progress(steps > MostSilentRecords ? progress : nullptr), m_phase(phase),
          m_steps(static_cast<double>(steps))
    {
        if (m_progress)
            m_progress->phaseStarted(m_phase);
    }

    void reached(int step)
    {
        if (!m_progress)
            return;
        // Tells the listener only when the whole percentage grows: of 4000 steps, step 40 shows 1
        // and step 41 shows nothing.
        if (const auto percent = static_cast<int>(rounded(step * 100.0 / m_steps)); percent > m_percent)
            m_progress->showPercent(m_percent = percent);
    }

    void finish() const
    {
        if (m_progress)
            m_progress->phaseDone(m_phase);
    }

private:
    static constexpr std::size_t MostSilentRecords = 3000;

    EncodeProgress* m_progress;
    EncodeProgress::Phase m_phase;
    double m_steps;
    int m_percent = 0;
};

/// An odd number of entries gets one of FFh bytes, which fills the last block.
void encodeSortIndex(Encoder& out, const Slots& index, const std::vector<SortEntry>& entries)
{
    out.allRecords(index, entries, [](SlotWriter& slot, const SortEntry& entry) {
        slot.number(0, 4, entry.key);
        slot.number(4, 4, entry.reference);
    });
    // Three entries of 8 bytes take 24; the filler makes it 32.
    if (entries.size() % 2 != 0)
        out.area(index[static_cast<int>(entries.size())], [](SlotWriter& slot) { slot.fill(0, 8, Erased); });
}

void encodeContacts(Encoder& out, const DataSet& data, std::vector<SortEntry>& keys)
{
    out.section(node::ContactList);
    const std::size_t refused = out.unfit.size();
    // The byte after the bitmap belongs to no row and says "free" too.
    std::vector<std::uint8_t> freeBitmap(memory::ContactFreeBitmap.size + 1, Erased);
    for (int row = 0; row < data.Contacts.size(); ++row) {
        out.atRow(row);
        const ContactData* contact = data.Contacts.used(row);
        out.area(memory::ContactIndex[row],
                 [&](SlotWriter& slot) { slot.number(0, 4, contact ? row : FreeIndexEntry); });
        if (contact) {
            // Row 10 clears bit 2 of byte 1, turning FFh into FBh.
            freeBitmap[row / 8] &= ~(1 << row % 8);
            out.record(memory::Contacts[row], *contact, contactSlot);
        }
    }
    out.atRow(-1);
    out.put(memory::ContactFreeBitmap.start, freeBitmap);
    if (out.unfit.size() > refused)
        return; // the keys of a refused contact may not fit their index
    sortInSelectionOrder(keys);
    encodeSortIndex(out, memory::ContactSortIndex, keys);
}

void encodeDatabase(Encoder& out, const DataSet& data, std::vector<SortEntry>& keys)
{
    out.section(node::DatabaseList);
    // The contact list may have left refusals here already, so only growth counts.
    const std::size_t refused = out.unfit.size();
    PhaseReport writing(out.context.progress, EncodeProgress::Phase::ReadDataToWrite, keys.size());
    Address offset = 0;
    for (int row = 0; row < std::ssize(keys); ++row) {
        writing.reached(row);
        out.atRow(row);
        SlotWriter slot(RecordWindow);
        Address length = 0;
        // Encoded here and not through Encoder::record, because the length is needed and the
        // window may span two banks. A refused record takes no space, and the loop goes on to find
        // further ones.
        try {
            length = databaseRecord(slot, data.RX_Contacts[row]);
        } catch (const BadValue& bad) {
            out.refuse(bad, data.RX_Contacts[row]);
            continue;
        }
        // Leaves the whole encoder, so the first record without room is reported, at the row set
        // above, and later ones are not tried. Filling the capacity exactly is allowed.
        if (offset + length > memory::DigitalContactDBCapacity)
            throw BadValue{.value = GetLangText(NoRoomLeft)};
        // The next record overwrites the 00h bytes that fill the window.
        forEachBankPart(offset, slot.content(), [&](Address address, auto part) { out.put(address, part); });
        // Replaces the row as the reference, which must happen before the keys are sorted out of
        // row order.
        keys[row].reference = offset;
        offset += length;
    }
    out.atRow(-1);
    writing.finish();
    // A refused record still has its row as the reference, so an index made now would point to the
    // wrong place.
    if (out.unfit.size() > refused)
        return;
    out.area(memory::DigitalContactDBHead, [&](SlotWriter& slot) {
        slot.number(0, 4, std::ssize(keys));
        slot.number(4, 4, memory::databaseAddress(offset));
    });

    PhaseReport sorting(out.context.progress, EncodeProgress::Phase::OrderDataToWrite, keys.size());
    sortInSelectionOrder(keys, [&](int position) { sorting.reached(position); });
    sorting.finish();
    encodeSortIndex(out, memory::DigitalContactSortIndex, keys);
}

/// Names the row being read, the last contact record read and the bytes at the database's cursor.
QString contactFailure(const Decoder& in, int row, int lastContact, Address databaseOffset = 0)
{
    constexpr Address CursorBytes = 18;
    QString message = QString("GetContactFromCommData_Error:%1---\r\n").arg(row);
    if (in.context.objects.otherData)
        message += in.dump(memory::Contacts[lastContact]) + "\r\n";
    if (in.context.objects.contactList)
        message += in.dump({memory::databaseAddress(databaseOffset), CursorBytes}) + "\r\n";
    return message;
}

void decodeContacts(const Decoder& in, DataSet& data)
{
    data.Contacts.editAll([&](int row, ContactData& contact) {
        // Both marks must agree that the row is in use. The index entry serves only for this test;
        // the record comes from the row's own slot.
        contact.Valid = std::in_range<std::int32_t>(in.image.number(memory::ContactIndex[row])) &&
                        !in.image.bit(memory::ContactFreeBitmap, row);
        try {
            if (isUsed(contact))
                in.record(memory::Contacts[row], contact, contactSlot);
        } catch (const BadValue&) {
            throw DecodeFailure{contactFailure(in, row, row)};
        }
    });
}

int storedRecordCount(const MemoryImage& image, int rows)
{
    constexpr std::uint32_t FirstUnset = 0x1000000;
    const std::uint32_t count = image.number({memory::DigitalContactDBHead.start, 4});
    // Compared while unsigned, so that a count of FFFFFFFFh gives 0 and not -1 after the cast. A
    // smaller count is cut to the rows of the table.
    return count < FirstUnset ? std::min(static_cast<int>(count), rows) : 0;
}

/// The database ends early at a record that has no ID or that would leave the image.
void decodeDatabase(const Decoder& in, DataSet& data)
{
    auto& table = data.RX_Contacts;
    const int count = storedRecordCount(in.image, table.size());
    int row = 0;
    for (Address offset = 0; row < count; ++row) {
        SlotReader slot(RecordWindow);
        forEachBankPart(offset, slot.content(),
                        [&](Address address, auto part) { in.image.read(address, part); });
        // Tested before the row is edited, so a missing ID ends the database with that row's
        // fields untouched.
        if (!slot.decimal(RecordIDOffset, 4))
            break;
        ContactData& contact = table.edit(row);
        try {
            offset += databaseRecord(slot, contact);
        } catch (const BadValue&) {
            // Finds the last used contact for the message, stopping at row 0 if there is none.
            int lastContact = data.Contacts.size() - 1;
            while (lastContact > 0 && !data.Contacts.used(lastContact))
                --lastContact;
            throw DecodeFailure{contactFailure(in, row, lastContact, offset)};
        }
        // Leaves before the row is marked valid and counted, so the loop below starts with this
        // row.
        if (offset > memory::DigitalContactDBCapacity)
            break;
        contact.ID = row + 1;
        contact.Valid = 1;
    }
    // Clears what the data set held beyond the records read. Unused rows are not opened for
    // editing.
    for (; row < table.size(); ++row) {
        if (table.used(row))
            table.edit(row).Valid = 0;
    }
}

} // namespace

// Takes the keys by value, since both encoders sort them in place and the database encoder also
// rewrites the references.
void SetCommDataByContact(Encoder& out, const DataSet& data, ContactKeys keys)
{
    if (out.context.objects.otherData)
        encodeContacts(out, data, keys.contacts);
    if (out.context.objects.contactList)
        encodeDatabase(out, data, keys.database);
}

void GetContactFromCommData(Decoder& in, DataSet& data)
{
    // The contacts come first, because a failure in the database names the last used one.
    if (in.context.objects.otherData)
        decodeContacts(in, data);
    if (in.context.objects.contactList)
        decodeDatabase(in, data);
}

} // namespace radio::codec

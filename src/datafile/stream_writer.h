#pragma once

#include "datafile/packed_contacts.h"
#include "datafile/stream.h"
#include "sibling/file_models.h"

#include <QByteArray>

namespace radio::datafile {

/// Builds a stream of the current version. After a value that its field cannot hold it is no longer ok(), and
/// `unfit()` names the first such value.
class StreamWriter : public StreamFields<StreamWriter> {
public:
    static constexpr int version() { return CurrentFileVersion; }

    bool ok() const { return !m_unfit; }
    const std::optional<UnfitValue>& unfit() const { return m_unfit; }

    /// The first value that does not fit and that no radio holds so: all but a radio ID or an FM frequency
    /// larger than its field's bytes.
    const std::optional<UnfitValue>& damage() const { return m_damage; }
    QByteArray takeBytes() { return std::move(m_bytes); }
    const ContactLosses& contactLosses() const { return m_contactLosses; }

    /// The one-byte fields that were stored as 0 or modulo 256, the decimals that were rounded, and the texts
    /// outside the contacts that lost characters to their field's bytes or to the code page.
    const std::vector<ChangedValue>& changes() const { return m_changes; }

    /// A one-byte field never fails: a negative value is stored as 0, a large one modulo 256. In an entry of
    /// a sparse list, though, a field that is not stored as it is fails, since a reader compares the entry as
    /// stored with its default.
    void whole(std::int64_t value, int width);

    /// A decimal that its field holds with more decimals than the stream keeps is stored rounded, and named.
    /// A single-precision field (the VFO scan limits) holds few of the values that its units stand for,
    /// and what an open took into it is named there: it is not named.
    template <typename Number>
    void scaled(Number value, Scale scale)
    {
        scaledUnits(value, scale, std::is_same_v<Number, double>);
    }

    /// The text and a 00h, or only its first `maxBytes`.
    void text(const auto& field, int maxBytes)
    {
        holding(field);
        putText(field.view(), maxBytes, 1);
    }

    /// Exactly `width` bytes, padded with 00h.
    void fixedText(const auto& field, int width)
    {
        holding(field);
        putText(field.view(), width, width);
    }

    /// A one-byte length, count or kind on which later fields depend; it fails outside 0 to 255, where a
    /// reader would find other fields. Returns what a reader will find.
    int leadingByte(const auto& field)
    {
        holding(field);
        const int found = exactByte(field);
        unnamed();
        return found;
    }

    /// The one-byte number of members of an array. Returns what a reader will find.
    int memberCount(const auto& count, const auto& members)
    {
        holding(count);
        const int found = exactByte(firstSlots(members, count).size());
        unnamed();
        return found;
    }

    /// Member slots of two bytes; a list's empty slots lie behind its count.
    void memberSlots(const auto&... fields) { u16(fields...); }

    /// The members of a list in hand stand before its count, with no empty slot among them.
    void closeUp(const auto&...) {}

    /// The value of a field that the stream lacks; this version lacks none.
    void assume(const auto&, int) {}

    /// What a reader expects of the stream, which this writer always meets.
    void expect(bool) {}

    /// The entries that pass `isStored(row, entry)`.
    void sparseList(const auto& entries, ListForm form, auto isStored, auto fields)
    {
        m_exactBytes = true;
        storedEntries(entries, form, isStored, fields);
        m_exactBytes = false;
    }

    /// The used entries.
    void list(const auto& entries, ListForm form, auto fields)
    {
        storedEntries(
            entries, form, [](int, const auto& entry) { return isUsed(entry); }, fields);
    }

    /// Every row, or every used one, without count or index.
    void everyRow(const auto& table, auto fields)
    {
        const BeforeList before = beforeList();
        for (int row = 0; row < table.size(); ++row) {
            atRow(row, table[row]);
            fields(table[row]);
        }
        restore(before);
    }
    void usedRows(const auto& table, auto fields)
    {
        const BeforeList before = beforeList();
        table.forEachUsed([&](int row, const auto& record) {
            atRow(row, record);
            fields(record);
        });
        restore(before);
    }

    void contacts(const DataSet& data) { contactBlock(data.Contacts); }
    void contactDatabase(const DataSet& data) { contactBlock(data.RX_Contacts); }
    void friends(const DataSet& data);

private:
    void storedEntries(const auto& entries, ListForm form, auto isStored, auto fields)
    {
        std::vector<int> rows;
        for (int row = 0; row < std::ssize(entries); ++row) {
            if (isStored(row, entries[row]))
                rows.push_back(row);
        }
        whole(std::ssize(rows), form.width);
        const BeforeList before = beforeList();
        for (const int row : rows) {
            atRow(row, entries[row]);
            whole(row + form.firstIndex, form.width);
            fields(entries[row]);
        }
        restore(before);
    }

    void putText(QStringView text, int maxBytes, int maxPadding);

    void contactBlock(const auto& table)
    {
        const qsizetype start = m_bytes.size();
        whole(0, BlockLengthWidth);
        table.forEachUsed([&](int row, const ContactData& contact) {
            // A block keeps the low 24 bits of an ID, so that one above them is stored with a warning. A
            // negative one would become another number with no warning, so it fails the save.
            if (contact.Code < 0) {
                atRow(row);
                named(field::ContactId).refuse(QString::number(contact.Code), false);
            }
            const int lostBefore = m_contactLosses.characters;
            packContact(contact, row + 1, m_bytes, m_contactLosses);
            if (m_contactLosses.characters > lostBefore && lostBefore < NamedValues)
                noteLostCharacters(row, contact, lostBefore);
        });
        endBlock(start);
    }

    /// Names the texts of a contact that the block holds with "?", while fewer than a message names are;
    /// `alreadyNamed` have been.
    void noteLostCharacters(int row, const ContactData& contact, int alreadyNamed);

    /// Adds the filler byte and fills in the length at `start`.
    void endBlock(qsizetype start);

    /// Stores a one-byte number that must be stored as it is. Returns what a reader will find.
    int exactByte(std::int64_t value);

    /// `named`: whether a value that the units hold only rounded is named.
    void scaledUnits(double value, Scale scale, bool named);

    /// `tooLarge`: a positive number beyond its field's bytes.
    void refuse(const QString& value, bool tooLarge);

    QByteArray m_bytes;
    ContactLosses m_contactLosses;
    bool m_exactBytes = false;
    std::vector<ChangedValue> m_changes;
    std::optional<UnfitValue> m_unfit;
    std::optional<UnfitValue> m_damage;
};

} // namespace radio::datafile

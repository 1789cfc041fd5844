#pragma once

#include "datafile/stream.h"
#include "model/table.h"

#include <QByteArrayView>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace radio::datafile {

/// The whole-number type of a field, an enumeration's included.
template <typename Number>
using WholeOf = typename std::conditional_t<std::is_enum_v<Number>, std::underlying_type<Number>,
                                            std::type_identity<Number>>::type;

/// Parses a stream of any version, with the operations of StreamWriter. Past the end, and after an index or a
/// count that is out of range, it is no longer ok() and reads zeros: then `damage()` says why. A number that
/// its field cannot hold also ends it: then `unfit()` says where it stood. A text or a number that the data
/// set can keep only approximately is kept so, and listed in `changes()`.
class StreamReader : public StreamFields<StreamReader> {
public:
    /// `bytes`, the stream of a data file, must outlive the reader.
    StreamReader(QByteArrayView bytes, int version) : m_rest(bytes), m_size(bytes.size()), m_version(version)
    {
    }

    int version() const { return m_version; }
    bool ok() const { return m_ok; }

    /// The first number that its field could not hold; the stream itself may be whole.
    const std::optional<UnfitValue>& unfit() const { return m_unfit; }

    /// Why the stream is damaged, for the line below the message that refuses it: what is at fault and where.
    const std::optional<QString>& damage() const { return m_damage; }

    /// After the last section: any byte left damages the stream.
    void endOfStream();

    /// The values kept otherwise than the stream holds them, in stream order.
    const std::vector<ChangedValue>& changes() const { return m_changes; }

    /// Every stored number is unsigned, the four-byte ones too.
    template <typename Number>
    void whole(Number& field, int width)
    {
        const std::uint32_t stored = number(width);
        if (m_inMemberSlots && stored == 0xFFFF)
            field = static_cast<Number>(NoMember);
        else if (std::in_range<WholeOf<Number>>(stored))
            field = static_cast<Number>(stored);
        else
            refuse(stored);
    }

    /// A single-precision field holds fewer digits than four bytes can carry: it takes the nearest value, and
    /// a save stores that.
    template <typename Number>
    void scaled(Number& field, Scale scale)
    {
        const std::uint32_t stored = number(scale.width);
        const double value = stored / scale.unitsPerOne;
        field = static_cast<Number>(value);
        const std::optional<std::int64_t> kept = storedUnits(field, scale);
        if (!kept)
            refuse(stored);
        else if (*kept != stored)
            changed(ChangedValue::NearestNumber, decimalText(field), decimalText(value));
    }

    void text(auto& field, int maxBytes)
    {
        holding(field);
        keep(field, terminatedText(maxBytes));
    }
    void fixedText(auto& field, int width)
    {
        holding(field);
        keep(field, fixedField(width));
    }

    int leadingByte(auto& field)
    {
        holding(field);
        whole(field, 1);
        unnamed();
        return field;
    }

    /// A count above the slots of its list damages the stream, and the count is named.
    int memberCount(auto& count, const auto& members)
    {
        holding(count);
        whole(count, 1);
        if (count > std::ssize(members))
            damaged(describe(UnfitValue{place(), QString::number(count)}));
        unnamed();
        return m_ok ? count : 0;
    }

    /// Member slots of two bytes, where FFFFh is -1, the slot that holds no member.
    void memberSlots(auto&&... fields)
    {
        m_inMemberSlots = true;
        u16(fields...);
        m_inMemberSlots = false;
    }

    /// The list is taken with the members that its count holds, and the count that changed is named.
    void closeUp(auto& count, auto& members, auto&... parallel)
    {
        if (!m_ok)
            return;
        if (const std::optional<int> stored = closeUpMembers(count, members, parallel...)) {
            holding(count);
            changed(ChangedValue::MemberCount, QString::number(count), QString::number(*stored));
            unnamed();
        }
    }

    void assume(auto& field, int value) { field = value; }

    /// Entries that the stream lacks stay as they are.
    void list(auto& entries, ListForm form, auto fields)
    {
        listEntries(
            entries, form, [](int, const auto&) { return true; }, fields);
    }

    /// An entry that holds its default is never stored, so one that does marks a damaged stream.
    void sparseList(auto& entries, ListForm form, auto isStored, auto fields)
    {
        listEntries(entries, form, isStored, fields);
    }

    /// A condition that every entry that StreamWriter stores meets: it is in use.
    void expect(bool condition)
    {
        if (m_ok && !condition)
            damaged(GetLangText(EntryNotInUse).arg(describe(place())).arg(m_entryOffset));
    }

    void everyRow(auto& table, auto fields)
    {
        const BeforeList before = beforeList();
        table.editAll([&](int row, auto& record) {
            atRow(row, record);
            fields(record);
        });
        restore(before);
    }
    void usedRows(auto& table, auto fields)
    {
        const BeforeList before = beforeList();
        for (int row = 0; row < table.size(); ++row) {
            if (table.used(row)) {
                auto& record = table.edit(row);
                atRow(row, record);
                fields(record);
            }
        }
        restore(before);
    }

    void contacts(DataSet& data);
    void contactDatabase(DataSet& data);
    void friends(DataSet& data);

private:
    /// The rows ascend, as StreamWriter stores them, so that none is read twice.
    void listEntries(auto& entries, ListForm form, auto isStored, auto fields)
    {
        const BeforeList before = beforeList();
        int previous = -1;
        for (int count = number(form.width); count > 0 && m_ok; --count) {
            // The index belongs to no row yet.
            restore(before);
            m_entryOffset = offset();
            const int row = number(form.width) - form.firstIndex;
            if (!inOrder(row, previous, std::ssize(entries), m_entryOffset))
                break;
            previous = row;
            auto& entry = editRow(entries, row);
            atRow(row, entry);
            fields(entry);
            if constexpr (requires { entry.Valid; })
                entry.Valid = 1;
            if (!isStored(row, std::as_const(entry)))
                damaged(GetLangText(DefaultEntry).arg(describe(place())).arg(m_entryOffset));
        }
        restore(before);
    }

    static constexpr TextId EntryNotInUse =
        T(111174, "%1: this entry, at byte %2 of the file, is not in use…");
    static constexpr TextId DefaultEntry =
        T(111173, "%1: this entry, at byte %2 of the file, holds its default…");

    /// Where the next byte lies in the file.
    qsizetype offset() const { return StreamOffset + m_size - m_rest.size(); }

    /// Whether the entry at `entryOffset` of a list of `rows` stands in a row of the list behind `previous`;
    /// if not, the stream is damaged there.
    bool inOrder(int row, int previous, qsizetype rows, qsizetype entryOffset);

    /// Ends the read of a damaged stream, for that reason; only the first counts.
    void damaged(const QString& cause);

    void refuse(std::uint32_t stored) { refuse(QString::number(stored)); }
    void refuse(const QString& value);
    void changed(ChangedValue::Kind kind, const QString& value, const QString& stored = {});
    static QString decimalText(double value) { return QString::number(value, 'f', 5); }

    QByteArrayView take(qsizetype count);

    /// Little-endian.
    std::uint32_t number(int width);

    /// Takes a text that fits its field and, in a fixed field, has nothing after its first 00h. Bytes that
    /// the code page does not give back as the same bytes are kept as near as it can. A text that fits but
    /// has bytes after its 00h marks a damaged entry.
    template <int N>
    void keep(FixedText<N>& field, const QString& text)
    {
        if (text.size() > N + 1) {
            refuse(text.chopped(1));
        } else if (!m_paddingClear) {
            refuse(QString());
        } else {
            field = text;
            if (m_textChange)
                changed(*m_textChange, field.text());
        }
        m_paddingClear = true;
        m_textChange.reset();
        unnamed();
    }

    QString terminatedText(int maxBytes);
    QString fixedField(int width);
    /// `fillsField`: no 00h ends the bytes, so they may have been cut inside a character.
    QString decoded(QByteArrayView bytes, bool fillsField);

    void contactBlock(auto& table, qsizetype length);

    QByteArrayView m_rest;
    qsizetype m_size;
    int m_version;
    bool m_ok = true;
    qsizetype m_entryOffset = 0; // of the list entry in hand
    bool m_inMemberSlots = false;
    bool m_paddingClear = true;
    std::optional<ChangedValue::Kind> m_textChange;
    std::optional<UnfitValue> m_unfit;
    std::optional<QString> m_damage;
    std::vector<ChangedValue> m_changes;
};

} // namespace radio::datafile

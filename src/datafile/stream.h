#pragma once

#include "model/data_set.h"
#include "model/field_place.h"
#include "platform/code_page.h"
#include "platform/language.h"
#include "platform/numbers.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>

// The stream of a data file is a bare sequence of fields. Its sections are written once, for a StreamReader
// and a StreamWriter alike; this is what the two have in common.

namespace radio::datafile {

/// How a list is stored: the number of entries, then each entry's index and fields.
struct ListForm {
    int width = 1; // of the number and of each index
    int firstIndex = 0;
};

inline constexpr ListForm ByteList{};
inline constexpr ListForm OneBasedList{.firstIndex = 1};
inline constexpr ListForm WordList{.width = 2};

/// A number with decimals, stored as a whole number of units.
struct Scale {
    double unitsPerOne;
    int width;
};

inline constexpr Scale Megahertz{1e5, 4};
inline constexpr Scale OffsetMegahertz{1e5, 3};
inline constexpr Scale BroadcastMegahertz{100, 2};
inline constexpr Scale ToneHertz{10, 2};

/// Where the stream begins in a data file: behind its version text and its length. Messages count the bytes
/// of a stream from the start of its file.
inline constexpr qsizetype StreamOffset = 9;

/// The bytes of a contact block's length and of a friend's row.
inline constexpr int BlockLengthWidth = 3;
inline constexpr int FriendCountWidth = 2;
inline constexpr int FriendRowWidth = 3;

/// Whether the field holds a number that a radio may hold larger than the field's bytes: a radio ID or an FM
/// frequency. A save then names it rather than store it.
bool radioMayExceed(const FieldPlace& place);

/// "Zones, row 3, Member 2: 40000 does not fit this field"; "AES Keys, row 5, Key: this entry is damaged"
/// when the value is empty.
QString describe(const UnfitValue& unfit);

/// A value that a stream holds and that the data set keeps otherwise, as near as it can.
struct ChangedValue {
    enum Kind {
        CutCharacter, // a text that ended in the first byte of a character, which was left out
        UnknownCharacters, // bytes that the code page does not give back, now "?"
        NearestNumber, // a number that its field holds only approximately
        ByteRemainder, // a number outside 0 to 255 in a one-byte field: a save stores 0 or its remainder of
                       // 256
        RoundedNumber, // a number with more decimals than a data file keeps: a save stores it rounded
        ContactText, // a contact's text without its blanks at the end, or cut to its field, as a packed block
                     // holds it
        ContactCharacters, // a contact's text with characters above code 126, which a packed block holds as
                           // "?"
        MemberCount, // the member count of a list that counted empty slots: that of its members
        UnusedDtmfCode, // the digits of a DTMF code whose length is below 0, which is not in use
        LongText, // a text that takes more bytes of the code page than its field: a save stores what fits
        LackingCharacters, // a text with characters that the code page lacks: a save stores each as "?"
    };
    Kind kind;
    FieldPlace place;
    QString value; // as the data set holds it
    QString stored; // of a number or a contact's text, as the stream held it; of a saved text, the text
};

/// How the data set keeps a text that the code page gives back otherwise.
inline ChangedValue::Kind textChange(CodePage::NearText::Change change)
{
    return change == CodePage::NearText::CutCharacter ? ChangedValue::CutCharacter
                                                      : ChangedValue::UnknownCharacters;
}

/// The whole number of units that StreamWriter stores for a decimal; nothing when none can hold it.
inline std::optional<std::int64_t> storedUnits(double value, Scale scale)
{
    const std::optional<std::int32_t> units = roundTo<std::int32_t>(value * scale.unitsPerOne);
    if (!units || *units < 0 || std::int64_t{*units} >> 8 * scale.width != 0)
        return std::nullopt;
    return *units;
}

/// Closes up the slots within a list's member count that hold no member (-1): the members keep their order,
/// each entry of `parallel` moves with its member, and the count becomes theirs. Returns the count as it
/// was, when it changed.
std::optional<int> closeUpMembers(auto& count, auto& members, auto&... parallel)
{
    const auto stored = static_cast<int>(std::ssize(firstSlots(members, count)));
    int kept = 0;
    for (int slot = 0; slot < stored; ++slot) {
        if (members[slot] == NoMember)
            continue;
        members[kept] = members[slot];
        ((parallel[kept] = parallel[slot]), ...);
        ++kept;
    }
    if (kept == stored)
        return std::nullopt;
    std::fill(members.begin() + kept, members.begin() + stored, NoMember);
    (std::fill(parallel.begin() + kept, parallel.begin() + stored, NoMember), ...);
    count = static_cast<std::remove_reference_t<decltype(count)>>(kept);
    return stored;
}

/// Calls `visit` for a field, or for every element of one that is an array, with the element's index or -1.
void forEachValue(auto&& field, auto visit)
{
    if constexpr (std::ranges::range<decltype(field)>) {
        int index = 0;
        for (auto& element : field)
            visit(element, index++);
    } else {
        visit(field, -1);
    }
}

/// The whole-number fields. Each operation takes any number of fields and arrays.
template <typename Stream>
class StreamFields {
public:
    void byte(auto&&... fields) { wholes(1, fields...); }
    void u16(auto&&... fields) { wholes(2, fields...); }
    void u24(auto&&... fields) { wholes(3, fields...); }
    void u32(auto&&... fields) { wholes(4, fields...); }

    void decimal(Scale scale, auto&... fields)
    {
        (forEachValue(fields,
                      [&](auto& value, int index) {
                          at(index, [&] {
                              holding(value);
                              self().scaled(value, scale);
                          });
                      }),
         ...);
        unnamed();
    }

    /// The list or settings that the next fields belong to, for messages.
    void section(TextId list)
    {
        m_place = {.list = list};
        m_captions = {};
        m_field = nullptr;
    }

    /// The record that the next fields belong to, whose captions name them in messages.
    template <typename Record>
    void record(const Record& r)
    {
        if constexpr (Captioned<Record>) {
            m_captions = {&r, [](const void* record, const void* field) {
                              return captionIn(*static_cast<const Record*>(record), field);
                          }};
        } else {
            m_captions = {};
        }
    }

    /// Names the fields of the next operation; `element` counts the members of a list that is stored member
    /// by member.
    Stream& named(TextId field, int element = -1)
    {
        m_place.field = field;
        m_place.element = element;
        return self();
    }

    /// Where the field in hand lies. A field that the code does not name is named by its record's captions.
    FieldPlace place() const
    {
        if (m_place.field || !m_field || !m_captions.find)
            return m_place;
        return withCaption(m_place, m_captions.find(m_captions.record, m_field));
    }

    /// Whether the stream is of that version or a later one, where the code beside says what an earlier one
    /// gives.
    bool has(int version) { return self().version() >= version; }

    /// The gate of fields that came with a version and that an earlier stream leaves as the data set holds
    /// them: whether the stream is of that version or a later one.
    bool hasElseKeeps(int version) { return has(version); }

    /// The gate of one-byte fields that came with a version and that an earlier stream reads as 0.
    void bytesSince(int version, auto&... fields)
    {
        if (has(version))
            byte(fields...);
        else
            (forEachValue(fields, [&](auto& value, int) { self().assume(value, 0); }), ...);
    }

    /// Bytes that only one version has, and that mean nothing.
    void unusedIn(int version, int count)
    {
        std::uint8_t unused = 0;
        for (int i = 0; self().version() == version && i < count; ++i)
            byte(unused);
    }

protected:
    /// The captions of the record in hand.
    struct Captions {
        const void* record = nullptr;
        std::optional<FieldCaption> (*find)(const void* record, const void* field) = nullptr;
    };

    /// The field that the next operation stores or reads, which place() names.
    void holding(const auto& field) { m_field = &field; }

    /// The next fields have no name of their own.
    void unnamed()
    {
        m_place.field.reset();
        m_place.element = -1;
        m_field = nullptr;
    }

    /// The rows of a list are numbered as they are read or written, and their fields named by their record.
    void atRow(int row)
    {
        m_place.row = row;
        unnamed();
    }
    void atRow(int row, const auto& entry)
    {
        atRow(row);
        record(entry);
    }

    /// Where the list began, which the fields after it belong to again; `restore` makes it so.
    struct BeforeList {
        int row;
        Captions captions;
    };
    BeforeList beforeList() const { return {m_place.row, m_captions}; }
    void restore(const BeforeList& before)
    {
        m_place.row = before.row;
        m_captions = before.captions;
        unnamed();
    }

private:
    Stream& self() { return static_cast<Stream&>(*this); }

    void at(int index, auto put)
    {
        const int element = m_place.element;
        if (index >= 0)
            m_place.element = index;
        put();
        m_place.element = element;
    }

    void wholes(int width, auto&... fields)
    {
        (forEachValue(fields,
                      [&](auto& value, int index) {
                          at(index, [&] {
                              holding(value);
                              self().whole(value, width);
                          });
                      }),
         ...);
        unnamed();
    }

    FieldPlace m_place;
    Captions m_captions;
    const void* m_field = nullptr;
};

} // namespace radio::datafile

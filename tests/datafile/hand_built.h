#pragma once

#include "model/data_set.h"
#include "model/packed_form.h"
#include "sibling/file_models.h"

#include <QByteArray>

// Data files put together from the format's byte counts, without the program's own description of the stream.

namespace radio::test {

QByteArray littleEndian(std::int64_t value, int width);
QByteArray hex(const char* digits);

QByteArray fileHead(const QByteArray& model = "DE5VUR2", const QByteArray& version = "V100", int band = 3);
QByteArray framed(const QByteArray& stream, int version = CurrentFileVersion);

/// The sections of a stream that tests vary.
struct StreamParts {
    QByteArray head = fileHead();
    QByteArray zones = hex("01 04 02 0500 0600 0500 0600 5a00"); // row 4, two members, named "Z"
    QByteArray scanLists = hex("00");
    QByteArray contacts = hex("010000 00");
    QByteArray database = hex("0f0000 87d612 0500 00 61f118 0000000000 00"); // row 4, named "abc"
    QByteArray friends = hex("0100 040000");
    QByteArray groupLists = hex("00");
};

/// A stream of that version with channel row 5 and one entry in each decode list. Nearly every byte of a
/// number is 1; the optional settings that a later version brought hold that version's low byte.
QByteArray handBuiltStream(int version, const StreamParts& parts = {});

/// Where a text lies in the packed form of a record.
struct TextPlace {
    qsizetype offset = 0;
    int width = 0;
};

class TextPlaces : public PackedWalker<TextPlaces> {
public:
    void number(const auto& value) { m_offset += sizeof value; }

    template <int N>
    void text(const FixedText<N>&)
    {
        places.push_back({m_offset, N});
        m_offset += N;
    }

    std::vector<TextPlace> places;

private:
    qsizetype m_offset = 0;
};

/// The texts of a record in its packed form, in order.
std::vector<TextPlace> textPlaces(auto record)
{
    TextPlaces walker;
    walker(record);
    return walker.places;
}

/// A contact in the packed form of a block, with Code 99 and a name; the other texts are empty.
QByteArray packedContact(int number, const QByteArray& name = {});

/// A block of packed contacts with its length in front, as the fixed-record files store it.
QByteArray packedBlock(std::initializer_list<QByteArray> contacts);

/// A fixed-record file in the counted layout.
struct CountedFile {
    enum Table {
        Channels,
        Zones = 2,
        Scans,
        Contacts = 5,
        Database,
        Recordings = 15,
        GroupLists,
        TableCount
    };

    CountedFile();
    void put(Table table, int count, const QByteArray& bytes);
    QByteArray bytes() const;

    HeadData head;
    QByteArray afterFileHead;
    std::array<std::int32_t, 100> counts{};
    std::array<QByteArray, TableCount> tables;
    std::vector<int> friends;
};

} // namespace radio::test

#pragma once

#include "codec/codec.h"
#include "codec/slot.h"
#include "model/field_place.h"
#include "model/table.h"

// Encoder and Decoder move records and lists between a data set and the image. Like the slots that they hand
// to a layout, they have the same calls.

namespace radio::codec {

/// Marks everything that it writes. A record with a value that does not fit is left out, and the value is
/// noted with its place.
class Encoder {
public:
    explicit Encoder(const CodecContext& context) : context(context) {}

    const CodecContext& context;
    MemoryImage image;

    /// The values that the radio cannot store, in the order of the encoders.
    std::vector<UnfitValue> unfit;

    /// The list or settings that the records after this belong to, as messages name them.
    void section(TextId list) { m_place = {.list = list}; }

    /// The row of the records after this; -1 for none.
    void atRow(int row) { m_place.row = row; }

    /// Notes a value at the place of the record being written, named as the layout or the encoder names it.
    void refuse(const BadValue& bad) { refuse(bad, NoRecord()); }

    /// The same, for a value of `record`, the record in hand, whose captions name the field that held it.
    template <typename Record>
    void refuse(const BadValue& bad, const Record& record)
    {
        std::optional<FieldCaption> caption = bad.field;
        if constexpr (Captioned<Record>) {
            if (!caption && bad.source)
                caption = captionIn(record, bad.source);
        }
        unfit.push_back({withCaption(m_place, caption), bad.value});
    }

    void put(Address address, std::span<const std::uint8_t> bytes)
    {
        image.write(address, bytes);
        image.mark({address, static_cast<Address>(bytes.size())});
    }

    /// Calls `layout(slot)`, for bytes that hold no record.
    void area(Region region, auto layout)
    {
        encode(region, NoRecord(), [&](SlotWriter& slot) { layout(slot); });
    }

    /// Calls `layout(slot, record)`. A layout is handed the record whose captions name its fields, which may
    /// hold the fields of the slot among others.
    void record(Region region, const auto& record, auto layout)
    {
        encode(region, record, [&](SlotWriter& slot) { layout(slot, record); });
    }

    void allRecords(const Slots& places, const auto& list, auto layout)
    {
        for (int row = 0; row < std::ssize(list); ++row) {
            atRow(row);
            record(places[row], list[row], layout);
        }
        atRow(-1);
    }

    /// Sets the bits of the first `count` rows for which `isSet(row)` holds.
    void bitmap(Region region, int count, auto isSet)
    {
        area(region, [&](SlotWriter& slot) {
            for (int row = 0; row < count; ++row)
                slot.bits(row / 8, {row % 8}, isSet(row));
        });
    }

    /// A list with a bitmap. The slot of an unused record is left alone, as are its fields on a read.
    void usedRecords(Region usedBitmap, const Slots& places, const auto& list, auto layout)
    {
        bitmap(usedBitmap, places.count, [&](int row) { return isUsed(list[row]); });
        for (int row = 0; row < places.count; ++row) {
            atRow(row);
            if (isUsed(list[row]))
                record(places[row], list[row], layout);
        }
        atRow(-1);
    }

    /// Calls `encode(row, record)` for each used record of a table, at its row.
    void forEachUsed(const auto& table, auto encode)
    {
        table.forEachUsed([&](int row, const auto& record) {
            atRow(row);
            encode(row, record);
        });
        atRow(-1);
    }

private:
    struct NoRecord {};

    void encode(Region region, const auto& record, auto layout)
    {
        SlotWriter slot(region.size);
        try {
            layout(slot);
        } catch (const BadValue& bad) {
            return refuse(bad, record);
        }
        put(region.start, slot.content());
    }

    FieldPlace m_place;
};

/// Ends a read, with the message for the user.
struct DecodeFailure {
    QString message;
};

class Decoder {
public:
    Decoder(const MemoryImage& image, const CodecContext& context) : context(context), image(image) {}

    const CodecContext& context;
    const MemoryImage& image;

    /// The row that was last handed to a layout.
    int row() const { return m_row; }

    /// A read names no place.
    void section(TextId /*list*/) const {}

    void area(Region region, auto layout) const
    {
        SlotReader slot(image, region);
        layout(slot);
    }

    void record(Region region, auto& record, auto layout) const
    {
        area(region, [&](SlotReader& slot) { layout(slot, record); });
    }

    void allRecords(const Slots& places, auto& list, auto layout)
    {
        for (m_row = 0; m_row < std::ssize(list); ++m_row)
            record(places[m_row], editRow(list, m_row), layout);
    }

    void usedRecords(Region usedBitmap, const Slots& places, auto& list, auto layout)
    {
        for (m_row = 0; m_row < places.count; ++m_row) {
            auto& entry = editRow(list, m_row);
            entry.Valid = image.bit(usedBitmap, m_row);
            if (isUsed(entry))
                record(places[m_row], entry, layout);
        }
    }

    /// The region's address on one line and its bytes on the next, for a failure's message.
    QString dump(Region region) const
    {
        return QString::number(region.start, 16).toUpper() + "\r\n" + HexDumpCommData(image, region);
    }

private:
    int m_row = 0;
};

} // namespace radio::codec

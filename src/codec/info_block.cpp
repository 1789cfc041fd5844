/*
 * Reads the radio's factory information from its info block into an EMGData, each text from a
 * fixed offset. There is no writing counterpart here, in keeping with the block being read only.
 */
#include "codec/codec.h"
#include "codec/slot.h"

namespace radio {

void GetEmbeddedInfo(const MemoryImage& image, EMGData& info)
{
    codec::SlotReader block(image, memory::InfoBlock);
    FixedText<4> areaCode;
    block.ansiText(0x2C, areaCode.capacity, areaCode);
    info.AreaCode = areaCode.text();

    // Unlike the radio's other texts, these end only at 00h.
    const auto text = [&](int offset, auto& field) {
        const std::span<const std::uint8_t> place = block.content().subspan(offset, field.capacity);
        // Without a 00h, find returns the end and the whole place is decoded. An FFh does not end
        // the text but is decoded with it.
        field = ansiCodePage().decode(std::span(place.begin(), std::ranges::find(place, 0)));
    };
    text(0x30, info.SerialNumber);
    text(0x40, info.ProductedDate);
    text(0x50, info.ManufactureCode);
    text(0x60, info.MaintainedDate);
    text(0x70, info.DealerCode);
    text(0x80, info.StockDate);
    text(0x90, info.SellDate);
    text(0xA0, info.Seller);
    text(0xB0, info.Maintained);
}

} // namespace radio

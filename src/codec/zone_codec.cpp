#include "codec/record_codecs.h"
#include "model/unique_names.h"

namespace radio::codec {
namespace {

constexpr auto nameSlot = [](auto& slot, auto& zone) { slot.trimmedText(0, {16, 17}, zone.ZoneName); };

constexpr auto memberSlot = [](auto& slot, auto& zone) {
    slot.members(0, {.size = 2, .limit = ChannelCount}, zone.CH_Index, zone.CHs);
    slot.fill(500, 12, Erased);
};

/// The radio holds the current channel of each side as its position among the zone's members.
struct Side {
    Region positions;
    std::int16_t ZoneData::*current;
};

constexpr std::array Sides{Side{memory::ZonePositionsA, &ZoneData::CurWorkCH},
                           Side{memory::ZonePositionsB, &ZoneData::CurWorkCH_Sub}};

/// The last position of a channel; 0 when it is no member.
int positionOf(const ZoneData& zone, int channel)
{
    // The count may say more than the slots hold: the write then refuses it, and goes on to name the rest.
    const std::span members = firstSlots(zone.CH_Index, zone.CHs);
    int position = std::max(0, static_cast<int>(std::ssize(members)) - 1);
    while (position > 0 && members[position] != channel)
        --position;
    return position;
}

/// A position beyond the members is taken as a channel row itself.
std::int16_t channelAt(const ZoneData& zone, std::uint32_t position)
{
    const std::span members = firstSlots(zone.CH_Index, zone.CHs);
    const std::int64_t channel = position < members.size() ? members[position] : std::int64_t{position};
    return static_cast<std::int16_t>(channel < ChannelCount ? channel : 0);
}

} // namespace

void SetCommDataByZone(Encoder& out, const DataSet& data)
{
    out.section(node::ZoneList);
    out.usedRecords(memory::ZoneBitmap, memory::ZoneMembers, data.Zones, memberSlot);
    out.bitmap(memory::ZoneHideBitmap, data.Zones.size(),
               [&](int row) { return data.Zones[row].ZoneHide > 0; });
    out.forEachUsed(data.Zones, [&](int row, const ZoneData& zone) {
        out.record(memory::ZoneNames[row], zone, nameSlot);
    });
    for (const Side& side : Sides) {
        out.area(side.positions, [&](SlotWriter& slot) {
            data.Zones.forEachUsed([&](int row, const ZoneData& zone) {
                slot.word(2 * row, positionOf(zone, zone.*side.current));
            });
        });
    }
}

void GetZoneFromCommData(Decoder& in, DataSet& data)
{
    data.Zones.editAll([&](int row, ZoneData& zone) {
        zone.Valid = in.image.bit(memory::ZoneBitmap, row);
        zone.ZoneHide = in.image.bit(memory::ZoneHideBitmap, row);
        if (isUsed(zone)) {
            in.record(memory::ZoneNames[row], zone, nameSlot);
            in.record(memory::ZoneMembers[row], zone, memberSlot);
            zone.Valid = zone.CHs > 0;
        }
        if (isUsed(zone) && zone.ZoneName.isEmpty())
            zone.ZoneName = defaultName(data, ListKind::Zones, row);
        for (const Side& side : Sides)
            zone.*side.current = channelAt(zone, in.image.number({side.positions.start + 2 * row, 2}));
    });
}

} // namespace radio::codec

/*
 * Moves the scan lists to the image and back by one layout, scanSlot, whose calls stand in an
 * order that both directions rely on. A list read with no name gets a default one, and one without
 * channels is marked unused.
 */
#include "codec/record_codecs.h"
#include "model/unique_names.h"

namespace radio::codec {
namespace {

void priorityChannel(auto& slot, int offset, auto& field)
{
    constexpr int None = 0xFFFF;
    // Numbers count from 1 and the image from 0: 12 is stored as 000Bh, and 0 as FFFFh.
    slot.coded(
        offset, 2, field, [](int value) { return value > 0 ? value - 1 : None; },
        [](std::int64_t stored) { return GetIndexFromLong(stored, ChannelCount); });
}

constexpr auto scanSlot = [](auto& slot, auto& list) {
    auto& settings = list.ScanSet;
    slot.bytes(0, settings.Scn_Mode, settings.Scn_PriorityCh);
    priorityChannel(slot, 2, settings.Scn_PriorityCH1);
    priorityChannel(slot, 4, settings.Scn_PriorityCH2);
    slot.byte(6, settings.Scn_LookBackTimeA);
    slot.byte(8, settings.Scn_LookBackTimeB);
    slot.byte(10, settings.Scn_DropoutDelay);
    slot.byte(12, settings.Scn_DwellTime);
    slot.byte(14, settings.Scn_RevertCh);
    slot.trimmedText(15, {16, 17}, list.Name);
    // On a read this sets CHs, which tells the run at 132 how many zone bytes to take.
    slot.members(32, {.size = 2, .limit = ChannelCount}, list.CH_Index, list.CHs);
    // Comes before the run, whose bytes it would otherwise overwrite; a read skips it.
    slot.fill(132, 50, Erased);
    slot.run(132, firstSlots(list.Zone_Index, list.CHs));
};

} // namespace

void SetCommDataByScan(Encoder& out, const DataSet& data)
{
    out.section(node::ScanListList);
    out.usedRecords(memory::ScanListBitmap, memory::ScanLists, data.Scans, scanSlot);
}

void GetScanFromCommData(Decoder& in, DataSet& data)
{
    in.usedRecords(memory::ScanListBitmap, memory::ScanLists, data.Scans,
                   [&](SlotReader& slot, ScanData& list) {
                       scanSlot(slot, list);
                       if (list.Name.isEmpty())
                           list.Name = defaultName(data, ListKind::ScanLists, in.row());
                       list.Valid = list.CHs > 0;
                   });
}

} // namespace radio::codec

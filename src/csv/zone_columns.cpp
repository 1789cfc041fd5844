#include "csv/list_columns.h"
#include "csv/reference_cells.h"
#include "model/choice_texts.h"
#include "model/scan_texts.h"
#include "model/text_ids.h"

// Zones and scan lists. When channels may share a name, every channel is followed by its two frequencies.

namespace radio::csv {
namespace {

using enum Column::Role;

void addMembers(ListLayout& list, TextId title, ChannelMembers& members, int limit, bool sameName)
{
    list.add(title, memberNames(members.names, limit)).is(Members);
    list.add(joined(title, RxFrequencyTitle), memberFrequencies(members.rx, limit)).writtenIf(sameName);
    list.add(joined(title, TxFrequencyTitle), memberFrequencies(members.tx, limit)).writtenIf(sameName);
}

void addChannel(ListLayout& list, TextId title, ChannelRef& channel, bool sameName)
{
    list.add(title, text(channel.name));
    list.add(joined(title, RxFrequencyTitle), referredFrequency(channel.rx)).writtenIf(sameName);
    list.add(joined(title, TxFrequencyTitle), referredFrequency(channel.tx)).writtenIf(sameName);
}

} // namespace

void describeZones(ListLayout& list, ListData& lists, const LayoutOptions& options)
{
    ZoneData& zone = list.usedRowOf(lists.data.Zones);
    ZoneImportRefs& names = list.rowOf(lists.refs.zones);
    list.commaClosesHeader = options.SameName;
    list.addRowNumber(10200);
    list.add(20211, text(zone.ZoneName).usedUnlessEmpty(zone.Valid)).is(Key).uniqueName(zone.ZoneName);
    addMembers(list, 20202, names.members, zone.CH_Index.size(), options.SameName);
    addChannel(list, 20221, names.CurWorkCH, options.SameName);
    addChannel(list, 20222, names.CurWorkCH_Sub, options.SameName);
    const auto sameZone = [](const ZoneData& same) { return same.ZoneName.view().toString(); };
    list.keepsSameRecords(lists.replaced ? &lists.replaced->Zones : nullptr, zone, sameZone);
}

void describeScanLists(ListLayout& list, ListData& lists, const LayoutOptions& options)
{
    ScanData& scan = list.usedRowOf(lists.data.Scans);
    ScanImportRefs& names = list.rowOf(lists.refs.scanLists);
    ScanSetData& settings = scan.ScanSet;
    list.addRowNumber(10300);
    list.add(20301, text(scan.Name).usedUnlessEmpty(scan.Valid)).is(Key).uniqueName(scan.Name);
    addMembers(list, 20303, names.members, scan.CH_Index.size(), options.SameName);
    list.add(2402, choice(settings.Scn_Mode, consecutiveTexts(2430, 2)));
    list.add(Text::ScanPriority, choice(settings.Scn_PriorityCh, scanPriorityTexts()));
    addChannel(list, 2404, names.PriorityCH1, options.SameName);
    addChannel(list, 2405, names.PriorityCH2, options.SameName);
    list.add(2406, choice(settings.Scn_RevertCh, scanRevertTexts()));
    list.add(2407, tenths(settings.Scn_LookBackTimeA));
    list.add(2408, tenths(settings.Scn_LookBackTimeB));
    list.add(2409, tenths(settings.Scn_DropoutDelay));
    list.add(2410, tenths(settings.Scn_DwellTime));
}

} // namespace radio::csv

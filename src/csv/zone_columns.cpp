/*
 * Lays out the CSV columns of zones and scan lists by binding them to fields of the current row.
 * Channels go through the names and frequencies in lists.refs, not through the records' index
 * arrays, which lend only their size as the limit of members.
 */
#include "csv/list_columns.h"
#include "csv/reference_cells.h"
#include "model/choice_texts.h"
#include "model/scan_texts.h"
#include "model/text_ids.h"

// Zones and scan lists. When channels may share a name, every channel is followed by its two frequencies.

namespace radio::csv {
namespace {

using enum Column::Role;

// Adds the frequency columns in both cases and lets `sameName` decide only whether they are
// written. The three columns share one limit, so names and frequencies cover the same number of
// slots.
void addMembers(ListLayout& list, TextId title, ChannelMembers& members, int limit, bool sameName)
{
    list.add(title, memberNames(members.names, limit)).is(Members);
    list.add(joined(title, RxFrequencyTitle), memberFrequencies(members.rx, limit)).writtenIf(sameName);
    list.add(joined(title, TxFrequencyTitle), memberFrequencies(members.tx, limit)).writtenIf(sameName);
}

} // namespace

void describeZones(ListLayout& list, ListData& lists, const LayoutOptions& options)
{
    ZoneData& zone = list.usedRowOf(lists.data.Zones);
    ZoneImportRefs& names = list.rowOf(lists.refs.zones);
    // Follows the option that also governs the frequency columns. describeScanLists() leaves this
    // flag alone.
    list.commaClosesHeader = options.SameName;
    list.addRowNumber(T(10200, "No."));
    list.add(T(20211, "Zone Name"), text(zone.ZoneName).usedUnlessEmpty(zone.Valid))
        .is(Key)
        .uniqueName(zone.ZoneName);
    addMembers(list, title::ZoneMembers, names.members, zone.CH_Index.size(), options.SameName);
    addChannel(list, title::ZoneA, names.CurWorkCH, options.SameName);
    addChannel(list, title::ZoneB, names.CurWorkCH_Sub, options.SameName);
    // Returns a string of its own rather than a view, so the key does not depend on the life of
    // the record passed in.
    const auto sameZone = [](const ZoneData& same) { return same.ZoneName.view().toString(); };
    // `lists.replaced` may be null, and then there are no earlier zones to hand over.
    list.keepsSameRecords(lists.replaced ? &lists.replaced->Zones : nullptr, zone, sameZone);
}

void describeScanLists(ListLayout& list, ListData& lists, const LayoutOptions& options)
{
    ScanData& scan = list.usedRowOf(lists.data.Scans);
    ScanImportRefs& names = list.rowOf(lists.refs.scanLists);
    // Must be a reference: cells work on the field they are given, so columns bound to a copy
    // would miss the record.
    ScanSetData& settings = scan.ScanSet;
    list.addRowNumber(T(10300, "No."));
    list.add(T(20301, "Scan List Name"), text(scan.Name).usedUnlessEmpty(scan.Valid))
        .is(Key)
        .uniqueName(scan.Name);
    addMembers(list, title::ScanMembers, names.members, scan.CH_Index.size(), options.SameName);
    list.add(T(2402, "Scan Mode"), choice(settings.Scn_Mode, consecutiveTexts(T(2430, "Off"), 2)));
    list.add(Text::ScanPriority, choice(settings.Scn_PriorityCh, scanPriorityTexts()));
    addChannel(list, title::FirstPriority, names.PriorityCH1, options.SameName);
    addChannel(list, title::SecondPriority, names.PriorityCH2, options.SameName);
    list.add(T(2406, "Revert Channel"), choice(settings.Scn_RevertCh, scanRevertTexts()));
    list.add(T(2407, "Look-Back Time A (s)"), tenths(settings.Scn_LookBackTimeA));
    list.add(T(2408, "Look-Back Time B (s)"), tenths(settings.Scn_LookBackTimeB));
    list.add(T(2409, "Drop-Out Delay (s)"), tenths(settings.Scn_DropoutDelay));
    list.add(T(2410, "Dwell Time (s)"), tenths(settings.Scn_DwellTime));
}

} // namespace radio::csv

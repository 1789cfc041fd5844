#pragma once

#include "csv/cells.h"
#include "csv/list_layout.h"
#include "csv/reference_names.h"

// The cell types of references. A cell of members joins them with "|" and fails when it holds more than
// `limit` of them.

namespace radio::csv {

Cell memberNames(QStringList& names, int limit);
Cell memberFrequencies(MemberNumbers& frequencies, int limit);
Cell memberIDs(MemberNumbers& ids, int limit);

/// The frequency of a ChannelRef; the cell is empty for no channel.
Cell referredFrequency(std::optional<double>& frequency);

/// The call type of a ContactRef; the cell is empty for no contact.
Cell referredCallType(std::int16_t& type);

/// What follows the title of a reference in the titles of the columns that tell equal names apart.
inline constexpr TextId RxFrequencyTitle = T(99014, "RX Frequency");
inline constexpr TextId TxFrequencyTitle = T(99015, "TX Frequency");
inline constexpr TextId ContactIDTitle = T(20510, "DMR ID");
inline constexpr TextId CallTypeTitle = T(20521, "Call Type");

/// The titles of the columns that hold references, which their columns take and by which the notes of the
/// linking name a field, also of a list that is linked again without its file.
namespace title {
inline constexpr TextId Contact = T(20025, "Contact"), RadioID = T(20026, "Radio ID"),
                        GroupList = T(20037, "Receive Group List"), FirstScanList = T(20123, "Scan List 1"),
                        ZoneMembers = T(20202, "Zone Members"), ZoneA = T(20221, "A Channel"),
                        ZoneB = T(20222, "B Channel"), ScanMembers = T(20303, "Scan List Members"),
                        FirstPriority = T(2404, "Priority Channel 1"), GroupMembers = T(11503, "Contacts"),
                        SecondPriority = T(2405, "Priority Channel 2"),
                        HotKeyTarget = T(30334, "Call Target"), RoamingMembers = T(10602, "Roaming Channels"),
                        QuickCallCode = T(30312, "Code Number"), DtmfID = T(20030, "DTMF ID"),
                        TwoToneID = T(20031, "2-Tone ID"), FiveToneID = T(20032, "5-Tone ID"),
                        TwoToneDecode = T(20120, "2-Tone Decode"), DtmfOwnID = T(20121, "DTMF Own ID"),
                        FiveToneOwnID = T(20122, "5-Tone Own ID");
} // namespace title

/// Two texts with a blank between them.
QString joined(TextId first, TextId second);

/// The columns of a reference to one channel, for any list whose records name one: its name under `title`,
/// and, written only when channels may share a name, its two frequencies, which tell such channels apart.
void addChannel(ListLayout& list, TextId title, ChannelRef& channel, bool sameName);

} // namespace radio::csv

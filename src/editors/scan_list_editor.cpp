/*
 * Edits a scan list: its name, members, priority channels and times. The fields work on m_list,
 * and the choices for priority and revert channels are computed from it, so they follow the
 * members and the priority setting. m_offeredPriorities is kept beside the draft, since it serves
 * the form alone and is not stored.
 */
#include "editors/scan_list_editor.h"

#include "editors/member_picker.h"
#include "model/lookups.h"
#include "model/scan_texts.h"

namespace radio {

namespace {

constexpr TextId Title = T(20300, "Scan List");

// In tenths of a second.
constexpr int ShortestLookBack = 5;
constexpr int ShortestDelay = 1;
constexpr int LongestTime = 50;

// The values stay in tenths and only the label is scaled: 5 shows as 0.5 and 50 as 5.0.
Choices secondsFrom(int shortest)
{
    return numbers(shortest, LongestTime, {.times = 0.1, .decimals = 1});
}

} // namespace

Frm_X_Scan::Frm_X_Scan(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_Scan", Title, ListKind::ScanLists, workspace, parent)
{
    setHelpPage("FrmScan");
    m_nameField = &nameField(body(), T(20301, "Scan List Name"), "ScanListName", m_list.name,
                             TextRule::anyText(ScanData().Name.capacity));

    // Without a name the list would be deleted, so the rest stays disabled until one is entered.
    Section& content = body().column().enabledWhen([this] { return !m_list.name.isEmpty(); });
    MemberPicker::add(
        content,
        {.available = {m_list.channels.available, T(20302, "Available Channels"), "AvailableChannels"},
         .members = {m_list.channels.members, T(20303, "Scan List Members"), "ScanChannelMember"},
         .capacity = ScanData().CH_Index.size(),
         .name = [this](int channel) { return GetChannelName(data(), channel); }});
    Section& settings = content.row();
    addPriorities(settings.group(T(108010, "Priority Channels")));
    addTimes(settings.group(T(108011, "Times")));
}

void Frm_X_Scan::addPriorities(Section& section)
{
    ScanSetData& settings = m_list.settings;
    const auto channels = [this] { return m_list.priorityChannels(data()); };
    section.choice(Text::ScanPriority, "PriorityChannelSelect", settings.Scn_PriorityCh,
                   numbered(scanPriorityTexts()));
    // Tests the bits offered so far, not the current setting. After a change from 1 to 2 the mask
    // is 3, and both channel fields stay enabled.
    section.choice(T(2404, "Priority Channel 1"), "PriorityChannel1", settings.Scn_PriorityCH1, channels)
        .enabledWhen([this] { return (m_offeredPriorities & FirstPriority) != 0; });
    section.choice(T(2405, "Priority Channel 2"), "PriorityChannel2", settings.Scn_PriorityCH2, channels)
        .enabledWhen([this] { return (m_offeredPriorities & SecondPriority) != 0; });
    section.choice(T(2406, "Revert Channel"), "RevertChannel", settings.Scn_RevertCh,
                   [this] { return m_list.revertChoices(); });
    // Bits are only added here; loadRecord() clears them.
    form().always([this] { m_offeredPriorities |= m_list.settings.Scn_PriorityCh; });
}

void Frm_X_Scan::addTimes(Section& section)
{
    ScanSetData& settings = m_list.settings;
    section.choice(T(2407, "Look-Back Time A (s)"), "LookBackTimeA", settings.Scn_LookBackTimeA,
                   secondsFrom(ShortestLookBack));
    section.choice(T(2408, "Look-Back Time B (s)"), "LookBackTimeB", settings.Scn_LookBackTimeB,
                   secondsFrom(ShortestLookBack));
    section
        .choice(T(2409, "Drop-Out Delay (s)"), "DwellTime", settings.Scn_DropoutDelay,
                secondsFrom(ShortestDelay))
        .named("DropoutDelay");
    section.choice(T(2410, "Dwell Time (s)"), "DwellTime", settings.Scn_DwellTime,
                   secondsFrom(ShortestDelay));
}

void Frm_X_Scan::loadRecord()
{
    m_list = ScanListDraft::of(data(), row());
    // Otherwise the priority fields that the last row had enabled would stay so for this one.
    m_offeredPriorities = 0;
}

bool Frm_X_Scan::storeRecord()
{
    // The name of a list about to be deleted need not be unique.
    if (!m_list.isEmpty() && !checkName(m_list.name, m_nameField))
        return false;
    m_list.store(data(), row());
    return true;
}

} // namespace radio

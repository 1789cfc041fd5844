/*
 * Edits a zone's name, hiding, members and A and B channels in one draft. A change in the member
 * picker runs followMembers(), which moves A and B off channels that have left the zone. The
 * choices for A and B are built from the same member list. Storing checks the name first and then
 * lets the draft write the row.
 */
#include "editors/zone_editor.h"

#include "editors/member_picker.h"
#include "model/lookups.h"

namespace radio {

namespace {

constexpr TextId Title = T(20200, "Zone");

} // namespace

Frm_X_Zone::Frm_X_Zone(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_Zone", Title, ListKind::Zones, workspace, parent)
{
    setHelpPage("FrmZone");
    Section& head = body().row();
    m_nameField = &nameField(head.column(), T(20211, "Zone Name"), "ZoneName", asTyped(m_zone.name),
                             TextRule::anyText(ZoneData().ZoneName.capacity));
    head.check(T(20230, "Zone Hide"), "Zone Hide", m_zone.hidden);

    MemberPicker::add(
        body(),
        {.available = {m_zone.channels.available, T(20201, "Available Channels"), "AvailableChannels"},
         .members = {m_zone.channels.members, T(20202, "Zone Members"), "ZoneChannelMember"},
         .capacity = ZoneData().CH_Index.size(),
         .name = [this](int channel) { return GetChannelName(data(), channel); }})
        .onChange([this] { m_zone.followMembers(data()); });

    // A function, not a fixed list, since the members change while the dialog is open.
    const auto members = [this] { return channelChoices(data(), m_zone.channels.members); };
    Section& sides = body().row();
    sides.column().choice(T(20221, "A Channel"), "AChannel", m_zone.channelA, members);
    sides.column().choice(T(20222, "B Channel"), "BChannel", m_zone.channelB, members);
}

void Frm_X_Zone::loadRecord()
{
    m_zone = ZoneDraft::of(data(), row());
}

bool Frm_X_Zone::storeRecord()
{
    // The check is skipped for a zone that will be deleted.
    if (!m_zone.isEmpty() && !checkName(m_zone.name, m_nameField))
        return false;
    m_zone.store(data(), row());
    return true;
}

} // namespace radio

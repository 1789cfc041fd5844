/*
 * Edits a roaming zone's name and members in a draft, to which the name box and the member picker
 * are tied. loadRecord() replaces the draft with the one for the current row. storeRecord() checks
 * the name before the draft writes the row.
 */
#include "editors/roaming_zone_editor.h"

#include "editors/member_picker.h"

namespace radio {

namespace {

constexpr TextId Title = T(20600, "Roaming Zone");

} // namespace

Frm_X_RomaZone::Frm_X_RomaZone(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_RomaZone", Title, ListKind::RoamingZones, workspace, parent)
{
    setHelpPage("FrmXRomaZone");
    nameField(body(), T(20610, "Roaming Zone Name"), "RoamingZoneName", asTyped(m_zone.name),
              TextRule::anyText(RomaZoneData().Name.capacity));
    MemberPicker::add(
        body(), {.available = {m_zone.channels.available, T(20601, "Available Roaming Channels"),
                               "AvailableChannels", MemberPicker::Order::ByNumber},
                 .members = {m_zone.channels.members, T(20602, "Roaming Zone Members"), "RoamingZoneMember"},
                 .capacity = RomaZoneData().RomaCH_Index.size(),
                 .name = [this](int channel) { return data().Wander_CHs[channel].WCName.text(); }});
}

void Frm_X_RomaZone::loadRecord()
{
    m_zone = RoamingZoneDraft::of(data(), row());
}

bool Frm_X_RomaZone::storeRecord()
{
    // An empty draft deletes the zone, so a repeated name does not matter then. When checkName()
    // fails, it has already shown its message.
    if (!m_zone.isEmpty() && !checkName(m_zone.name))
        return false;
    m_zone.store(data(), row());
    return true;
}

} // namespace radio

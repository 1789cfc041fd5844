/*
 * Maps a list kind to the dialog that edits a record of that list, and runs the dialog on request.
 * No row is passed: the workspace handed to each editor carries the current one.
 */
#include "editors/list_editors.h"

#include "editors/address_book_editor.h"
#include "editors/channel_editor.h"
#include "editors/contact_editor.h"
#include "editors/fm_channel_editor.h"
#include "editors/group_list_editor.h"
#include "editors/key_editor.h"
#include "editors/message_editor.h"
#include "editors/offset_editor.h"
#include "editors/privacy_code_editor.h"
#include "editors/radio_id_editor.h"
#include "editors/roaming_channel_editor.h"
#include "editors/roaming_zone_editor.h"
#include "editors/scan_list_editor.h"
#include "editors/zone_editor.h"

namespace radio {

// The caller owns the dialog even when it has a parent. It must be destroyed before that parent,
// because a Qt parent deletes its children too and the dialog would be deleted twice.
std::unique_ptr<QDialog> makeListEditor(Workspace& workspace, ListKind kind, QWidget* parent)
{
    switch (kind) {
    case ListKind::Channels:
        return std::make_unique<Frm_X_CH>(workspace, parent);
    case ListKind::RadioIDs:
        return std::make_unique<Frm_X_Person>(workspace, parent);
    case ListKind::Zones:
        return std::make_unique<Frm_X_Zone>(workspace, parent);
    case ListKind::ScanLists:
        return std::make_unique<Frm_X_Scan>(workspace, parent);
    case ListKind::AddressBook:
        return std::make_unique<Frm_X_CB>(workspace, parent);
    // Both kinds share one class, so the kind goes along to tell the editor which list it works
    // on.
    case ListKind::Contacts:
    case ListKind::ContactDatabase:
        return std::make_unique<Frm_X_Contact>(workspace, kind, parent);
    case ListKind::GroupLists:
        return std::make_unique<Frm_X_GCall>(workspace, parent);
    case ListKind::Messages:
        return std::make_unique<Frm_X_SMS>(workspace, parent);
    case ListKind::FMChannels:
        return std::make_unique<Frm_X_FM>(workspace, parent);
    case ListKind::AutoRepeaterOffsets:
        return std::make_unique<Frm_X_AutoRepFreq>(workspace, parent);
    case ListKind::RoamingChannels:
        return std::make_unique<Frm_X_WanderCH>(workspace, parent);
    case ListKind::RoamingZones:
        return std::make_unique<Frm_X_RomaZone>(workspace, parent);
    case ListKind::EncryptionCodes:
        return std::make_unique<Frm_X_EMG_Code>(workspace, parent);
    case ListKind::AESKeys:
    case ListKind::ARC4Keys:
        return std::make_unique<KeyEditor>(workspace, kind, parent);
    case ListKind::PositionZones:
        break; // its editor belongs to the APRS dialogs, which the shell opens
    }
    // Reached for PositionZones, whose case leaves the switch without making a dialog.
    return nullptr;
}

bool openListEditor(Workspace& workspace, ListKind kind, QWidget* parent)
{
    // Keeps the dialog alive through the modal run and deletes it on return.
    const std::unique_ptr<QDialog> editor = makeListEditor(workspace, kind, parent);
    if (editor)
        editor->exec();
    // Tells whether an editor was run, not how it was closed: a cancelled dialog gives true as
    // well.
    return editor != nullptr;
}

} // namespace radio

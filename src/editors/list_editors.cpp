#include "editors/list_editors.h"

#include "editors/channel_editor.h"
#include "editors/radio_id_editor.h"

namespace radio {

std::unique_ptr<QDialog> makeListEditor(Workspace& workspace, ListKind kind, QWidget* parent)
{
    switch (kind) {
    case ListKind::Channels:
        return std::make_unique<Frm_X_CH>(workspace, parent);
    case ListKind::RadioIDs:
        return std::make_unique<Frm_X_Person>(workspace, parent);
    default:
        return nullptr;
    }
}

bool openListEditor(Workspace& workspace, ListKind kind, QWidget* parent)
{
    const std::unique_ptr<QDialog> editor = makeListEditor(workspace, kind, parent);
    if (editor)
        editor->exec();
    return editor != nullptr;
}

} // namespace radio

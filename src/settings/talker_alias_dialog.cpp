/*
 * Edits the talker-alias options on a copy of the extended option record. The rows change only
 * that copy, and store() puts it back into the workspace.
 */
#include "settings/talker_alias_dialog.h"

namespace radio {

Frm_TxAlias::Frm_TxAlias(Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_TxAlias", T(30700, "Talker Alias"), parent), m_workspace(workspace),
      m_extra(workspace.data().OptionExData)
{
    setHelpPage("FRMTalkAlias");
    body().choice(T(30720, "Send Talker Alias"), "SendTalkerAlias", m_extra.SctTxTalkAliasEn, offOn());
    body().choice(T(30722, "Display Priority"), "AliasDisplayPriority", m_extra.SctRxTalkAliasDis,
                  {T(30752, "Mode 1"), T(30753, "Mode 2"), T(30754, "Mode 3")});
    body().choice(T(30723, "Data Format"), "AliasDataFormat", m_extra.SctTalkAliasForm,
                  {T(30755, "Format 1"), T(30756, "Format 2"), T(30757, "Format 3")});
}

bool Frm_TxAlias::store()
{
    // The record is replaced as a whole, and before the notice, so that whoever reacts to it finds
    // the new values.
    m_workspace.data().OptionExData = m_extra;
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio

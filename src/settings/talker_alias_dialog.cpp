#include "settings/talker_alias_dialog.h"

namespace radio {

Frm_TxAlias::Frm_TxAlias(Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_TxAlias", 30700, parent), m_workspace(workspace), m_extra(workspace.data().OptionExData)
{
    setHelpPage("FRMTalkAlias");
    body().choice(30720, "SendTalkerAlias", m_extra.SctTxTalkAliasEn, offOn());
    body().choice(30722, "AliasDisplayPriority", m_extra.SctRxTalkAliasDis, {30752, 30753, 30754});
    body().choice(30723, "AliasDataFormat", m_extra.SctTalkAliasForm, {30755, 30756, 30757});
}

bool Frm_TxAlias::store()
{
    m_workspace.data().OptionExData = m_extra;
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio

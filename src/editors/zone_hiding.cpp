/*
 * Offers two radio buttons, and on OK hides or shows the zones accordingly and then tells the
 * workspace.
 */
#include "editors/zone_hiding.h"

#include "editors/zone_rules.h"

#include <QPushButton>
#include <QRadioButton>

namespace radio {

namespace {

constexpr TextId Title = T(108000, "Zone Hide Operation");
constexpr TextId HideAllText = T(108001, "All Checked");
constexpr TextId ShowAllText = T(108002, "All UNChecked");

} // namespace

Frm_ZoneHide::Frm_ZoneHide(Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_ZoneHide", Title, parent, Buttons::Ok), m_workspace(workspace),
      m_hideAll(new QRadioButton(GetLangText(HideAllText)))
{
    setHelpPage("Frm_ZoneHide");
    auto* showAll = new QRadioButton(GetLangText(ShowAllText));
    Section& options = body().group(Title);
    options.custom({}, "OptAllChecked", m_hideAll);
    options.custom({}, "OptAllUNChecked", showAll);
    // Showing is the default, so OK pressed at once makes hidden zones visible again.
    showAll->setChecked(true);
    showAll->setFocus();
    okButton()->setText("&Ok"); // the dialog's own caption, in every language
}

bool Frm_ZoneHide::store()
{
    // With two buttons, hide-all not being checked means show all, so only that button is kept as
    // a member.
    hideAllZones(m_workspace.data(), m_hideAll->isChecked());
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio

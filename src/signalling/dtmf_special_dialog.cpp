/*
 * Takes the called party as digits and fills it with zeros on the right when the field is left, so
 * "12" becomes "120"; the caller reads it after the dialog is accepted.
 */
#include "signalling/dtmf_special_dialog.h"

#include "signalling/dtmf_rules.h"
#include "signalling/signalling_dialog.h"

namespace radio {

FrmDTMFSpecial::FrmDTMFSpecial(QWidget* parent) : FormDialog("FrmDTMFSpecial", "DTMF Special Call", parent)
{
    setHelpPage("FrmDTMFSpecial");
    setEnterMovingOn();
    body().choice(T(60064, "Call Type", TextId::Option), "Call Kind", m_callKind, {"ANI"});
    body()
        .text(T(60076, "Called Party ID", TextId::Option), "Called Party", m_calledParty,
              TextRule::digits(DTMFIDLength))
        .onLeave(filledDTMFID);
}

} // namespace radio

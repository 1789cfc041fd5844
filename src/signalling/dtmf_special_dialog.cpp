#include "signalling/dtmf_special_dialog.h"

#include "signalling/dtmf_rules.h"
#include "signalling/signalling_dialog.h"

namespace radio {

FrmDTMFSpecial::FrmDTMFSpecial(QWidget* parent) : FormDialog("FrmDTMFSpecial", "DTMF Special Call", parent)
{
    setHelpPage("FrmDTMFSpecial");
    setEnterMovingOn();
    body().choice(optionText(60064), "Call Kind", m_callKind, {"ANI"});
    body()
        .text(optionText(60076), "Called Party", m_calledParty, TextRule::digits(DTMFIDLength))
        .onLeave(filledDTMFID);
}

} // namespace radio

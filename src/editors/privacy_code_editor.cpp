#include "editors/privacy_code_editor.h"

#include "editors/entry_rules.h"
#include "model/enhanced_code.h"
#include "platform/numbers.h"

namespace radio {

namespace {

constexpr TextId Title = T(21600, "Encryption Code");
constexpr int StandInLength = 30;

std::int32_t codeOf(const QString& typed)
{
    // toInt gives 0 for a text that is not a hexadecimal number or does not fit.
    return Check_Encrypt(typed).toInt(nullptr, 16);
}

} // namespace

Frm_X_EMG_Code::Frm_X_EMG_Code(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_EMG_Code", Title, ListKind::EncryptionCodes, workspace, parent)
{
    setHelpPage("Frm_X_EMG_Code");
    const auto takeEnhanced = [this](const QString& typed) {
        // The field is emptied on entering, so an empty text means that nothing was typed, and the
        // old code stays. It also stays when the text is longer than a code can be.
        if (!typed.isEmpty() && typed.size() <= PrivacyCodeDigits)
            m_enhanced = codeOf(typed);
        return MakeEnhancedCodeText(m_enhanced);
    };
    const TextRule code = TextRule::hex(PrivacyCodeDigits);
    body().text(T(21610, "Basic Code (hex)"), "BasicCode", m_basic, code).onLeave(Check_Encrypt);
    body()
        .text(T(21611, "Enhanced Code (hex)"), "EnhancedCode", m_enhancedStandIn, code)
        .emptiedOnEntering()
        .onLeave(takeEnhanced)
        .width(StandInLength);
}

void Frm_X_EMG_Code::loadRecord()
{
    const EMGCodeData& codes = data().EMG_Codes[row()];
    m_basic = LongToHexStr(codes.Code_N, PrivacyCodeDigits);
    m_enhanced = codes.Code_E;
    m_enhancedStandIn = MakeEnhancedCodeText(m_enhanced);
}

bool Frm_X_EMG_Code::storeRecord()
{
    data().EMG_Codes.edit(row()) = {.Code_N = codeOf(m_basic), .Code_E = m_enhanced};
    return true;
}

} // namespace radio

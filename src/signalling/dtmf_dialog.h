#pragma once

#include "signalling/signalling_dialog.h"

namespace radio {

/// Edits the DTMF settings, the codes and the ID list.
class FrmDTMF : public SignallingDialog {
    Q_OBJECT

public:
    explicit FrmDTMF(Workspace& workspace, QWidget* parent = nullptr);

private:
    void load() override;
    bool store() override;

    void addSettings(Section& column);
    void addControlCodes(Section& column);
    void addCodes(Section& group);
    void addIDList(Section& group);
    TextField& addCode(Section& section, const Caption& label, const QString& key, DTMFEncInfoData& code,
                       int length);

    bool takesSpecialCall() const;
    void makeSpecialCall();
    void CommitDTMFIDEdit(int row, const QString& text);

    DTMFData m_settings;
    decltype(DataSet::DTMF_Decodes) m_ids;
    DTMFEncInfoData* m_currentCode = &m_settings.EncInfo.front(); // its box had the focus last
    Field* m_killField = nullptr;
};

} // namespace radio

#pragma once

#include "signalling/signalling_dialog.h"

namespace radio {

/// Edits the 5-tone settings, the PTT ID and information codes, the decode list and the encode list.
class Frm5Tone : public SignallingDialog {
    Q_OBJECT

public:
    explicit Frm5Tone(Workspace& workspace, QWidget* parent = nullptr);

private:
    bool store() override;

    void addTimings(Section& column);
    void addInfoCodes(Section& column);
    void addPttIDCode(Section& group, Tone5InfoData& code, const QString& keySuffix);
    void addDecodeList(Section& page);
    void addEncodeList(Section& page);
    void addPanel(Section& row);

    Tone5InfoCodeData& infoCode() { return m_settings.InfoCode[m_infoCodeRow]; }
    bool IsInfoKillStunWakenOK();

    /// What follows when the user picks a standard.
    void standardChosen(int standard, const IntValue& toneLength);
    void showInPanel(int standard);

    Tone5Data m_settings;
    decltype(DataSet::Tone5_Decodes) m_decodes;
    int m_infoCodeRow = 0;
    int m_panelStandard = 0;
    Field* m_infoCodeField = nullptr;
};

} // namespace radio

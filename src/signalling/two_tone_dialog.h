#pragma once

#include "signalling/signalling_dialog.h"

namespace radio {

/// Edits the 2-tone settings, the encode list and the decode list.
class Frm2Tone : public SignallingDialog {
    Q_OBJECT

public:
    explicit Frm2Tone(Workspace& workspace, QWidget* parent = nullptr);

private:
    bool store() override;

    void addSettings(Section& column);
    void addEncodeList(Section& column);
    void addDecodeList(Section& page);

    Tone2Data m_settings;
    decltype(DataSet::Tone2_Decodes) m_decodes;
};

} // namespace radio

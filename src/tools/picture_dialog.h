#pragma once

#include "forms/form_dialog.h"
#include "tools/picture.h"

class QProgressBar;

namespace radio {

/// Moves the boot or the standby picture between the radio and a raw picture file.
class Frm_Pic : public FormDialog {
    Q_OBJECT

public:
    Frm_Pic(RadioLink& link, PictureKind kind, QWidget* parent);

    /// Not during a transfer.
    void reject() override;

private:
    class View;

    void openFile();
    void saveFile();
    void readFromRadio();
    void writeToRadio();
    void ReShowBin_Pic(const QByteArray& bytes);
    void showTransfer(bool running);

    RadioLink& m_link;
    PictureKind m_kind;
    QByteArray m_bytes; // empty until a picture is opened or read
    QString m_path;
    QLabel* m_preview;
    QProgressBar* m_bar;
    QWidget* m_buttons = nullptr;
};

} // namespace radio

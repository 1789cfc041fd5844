/*
 * Lets the user open, save, read and write one raw picture, with a preview and a progress bar.
 * m_bytes is the picture itself: opening and reading replace it through ReShowBin_Pic, saving and
 * writing send it out unchanged. For the length of a transfer a View on the stack passes the
 * link's progress to the dialog, which locks its buttons meanwhile.
 */
#include "tools/picture_dialog.h"

#include "forms/file_dialogs.h"
#include "link/windows/transfer_windows.h"
#include "model/text_ids.h"
#include "platform/files.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace radio {
namespace {

constexpr TextId NoPicture = T(103050, "Open a picture or read it from the radio.");
constexpr TextId RawPictures = T(103055, "Raw pictures");
constexpr TextId WrongSize = T(103056, "This file is not a raw picture of the radio…");
constexpr TextId ConfirmWrite = T(103057, "Write this picture to the radio? It replaces…");

// 320 by 256, two screen pixels for each one of the picture in both directions.
constexpr QSize PreviewSize = PictureSize * 2;

FileRequest rawPictureRequest(const QString& start)
{
    return {.types = {{RawPictures, {"bin"}}}, .start = start};
}

} // namespace

/// Shows a transfer on the dialog's own bar.
class Frm_Pic::View : public TransferWindows {
public:
    explicit View(Frm_Pic& dialog) : TransferWindows(dialog), m_dialog(dialog) {}

    void transferStarted(TransferKind) override { m_dialog.showTransfer(true); }
    void transferEnded() override { m_dialog.showTransfer(false); }
    void showPercent(int percent) override { m_dialog.m_bar->setValue(percent); }

private:
    Frm_Pic& m_dialog;
};

Frm_Pic::Frm_Pic(RadioLink& link, PictureKind kind, QWidget* parent)
    : FormDialog("Frm_Pic", kind == PictureKind::Boot ? "Boot Image" : "standby CH bk picture", parent,
                 Buttons::Close),
      m_link(link), m_kind(kind), m_preview(new QLabel(GetLangText(NoPicture))), m_bar(new QProgressBar)
{
    setHelpPage("Frm_Pic");
    m_preview->setObjectName("Preview");
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setAlignment(Qt::AlignCenter);
    // The frame takes its room from the label, so the margins are added to leave the full preview
    // size for the picture.
    m_preview->setFixedSize(PreviewSize.grownBy(m_preview->contentsMargins()));
    m_bar->setObjectName("ProgressBar1");
    m_bar->setAccessibleName(windowTitle());
    QSizePolicy keepingItsPlace = m_bar->sizePolicy();
    // The hidden bar keeps its room, so the dialog does not change its layout when a transfer
    // starts or ends.
    keepingItsPlace.setRetainSizeWhenHidden(true);
    m_bar->setSizePolicy(keepingItsPlace);

    // Save and Write need a picture. ReShowBin_Pic refreshes the form so that this condition is
    // asked again.
    const auto hasPicture = [this] { return !m_bytes.isEmpty(); };
    Section& row = body().row();
    row.custom({}, {}, m_preview);
    Section& buttons = row.column();
    // The widget around all four buttons, which lets showTransfer lock them together.
    m_buttons = buttons.widget();
    buttons.button(T(103051, "Open File…"), "Open", [this] { openFile(); });
    buttons.button(T(103052, "Save File…"), "Save", [this] { saveFile(); }).enabledWhen(hasPicture);
    buttons.button(T(103053, "Read from Radio"), "Read", [this] { readFromRadio(); });
    buttons.button(T(103054, "Write to Radio"), "Write", [this] { writeToRadio(); }).enabledWhen(hasPicture);
    body().custom({}, {}, m_bar);
    m_bar->hide();
}

void Frm_Pic::reject()
{
    // Escape and the window's close button end up here as well, so disabling the Close button
    // alone would not keep the dialog open while the link uses it.
    if (!m_link.isBusy())
        FormDialog::reject();
}

void Frm_Pic::openFile()
{
    const std::optional<QString> path = askOpenPath(this, rawPictureRequest(m_path));
    if (!path)
        return;
    // One byte more than a picture is enough to notice a longer file, which yields 40961 bytes,
    // without loading all of it.
    const std::optional<QByteArray> bytes = readFile(*path, PictureByteCount + 1);
    if (!bytes || bytes->size() != PictureByteCount) {
        // No bytes at all means that reading failed; otherwise the size is wrong. In both cases
        // the present picture and path stay.
        warn(bytes ? WrongSize : Message::FileError);
        return;
    }
    m_path = *path;
    ReShowBin_Pic(*bytes);
}

void Frm_Pic::saveFile()
{
    const std::optional<QString> path = askSavePath(this, rawPictureRequest(m_path));
    if (!path)
        return;
    // The path is remembered only after success. It is where the next file dialog starts.
    if (const WriteResult result = replaceFile(*path, m_bytes))
        m_path = *path;
    else
        messenger().tellFailure(GetLangText(Message::FileError), result.reason);
}

void Frm_Pic::readFromRadio()
{
    View view(*this);
    // The bytes arrive only through this callback, so a read that fails before it leaves the
    // earlier picture in place.
    readPicture(m_link, view, m_kind, [this](const QByteArray& bytes) { ReShowBin_Pic(bytes); });
}

void Frm_Pic::writeToRadio()
{
    if (messenger().ask(GetLangText(ConfirmWrite), Messenger::Question::OkCancel) != Messenger::Answer::Ok)
        return;
    View view(*this);
    writePicture(m_link, view, m_kind, m_bytes);
}

void Frm_Pic::ReShowBin_Pic(const QByteArray& bytes)
{
    m_bytes = bytes;
    // Only the preview is converted and scaled; m_bytes stays as it came.
    m_preview->setPixmap(QPixmap::fromImage(previewAsBigEndianRgb565(bytes).scaled(PreviewSize)));
    form().refresh();
}

void Frm_Pic::showTransfer(bool running)
{
    // Reset at the start and at the end, so a new transfer does not begin with the old percentage.
    m_bar->setValue(0);
    m_bar->setVisible(running);
    m_buttons->setEnabled(!running);
    cancelButton()->setEnabled(!running);
}

} // namespace radio

/*
 * Builds the three dialogs of a transfer: the progress window, the password prompt and the choice
 * of what to cover. The progress window has no timer of its own. Whoever runs the transfer calls
 * showPhase to set the caption and go back to 0 %, then SetProgressValue to move the bar and the
 * percent label together. The password prompt keeps its text until password() is called after it
 * closes.
 */
#include "link/windows/transfer_dialogs.h"

#include "forms/quick_help.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace radio {
namespace {

constexpr TextId ReadingTitle = T(99100, "Reading from the Radio");
constexpr TextId WritingTitle = T(99101, "Writing to the Radio");
constexpr TextId Completed = T(99104, "Completed");
constexpr TextId PreparingContacts = T(99020, "Preparing the contacts");
constexpr TextId SortingContacts = T(99021, "Sorting the contacts");
constexpr TextId PasswordTitle = T(3100, "Programming Password");

constexpr int BarWidth = 500;
// CustomizeWindowHint turns off the default title bar buttons, so only the title asked for here
// remains. The close box is only one way out: Escape ends in reject(), which FrmProgress and
// Frm_Comm_Obj override to do nothing.
constexpr Qt::WindowFlags WithoutCloseBox = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Any phase other than ReadDataToWrite is worded as sorting, so a phase added to the enum needs
// its own case here.
TextId labelOf(EncodeProgress::Phase phase)
{
    return phase == EncodeProgress::Phase::ReadDataToWrite ? PreparingContacts : SortingContacts;
}

} // namespace

FrmProgress::FrmProgress(TransferKind kind, QWidget* parent)
    : QDialog(parent, WithoutCloseBox), m_bar(new QProgressBar), m_phase(new QLabel), m_percent(new QLabel)
{
    setObjectName("FrmProgress");
    quickHelp().SetQuickHelpForm(objectName());
    setWindowTitle(GetLangText(kind == TransferKind::Write ? WritingTitle : ReadingTitle));
    setModal(true);
    m_bar->setObjectName("ProgressBar1");
    m_bar->setAccessibleName(windowTitle());
    m_bar->setMinimumWidth(BarWidth);
    m_bar->setTextVisible(false);
    m_phase->setObjectName("Phase");
    m_percent->setObjectName("Percent");

    auto* labels = new QHBoxLayout;
    labels->addStretch();
    labels->addWidget(m_phase);
    labels->addWidget(m_percent);
    labels->addStretch();
    auto* layout = new QVBoxLayout(this);
    // The window follows the size hint of its layout, so the user cannot resize it, yet it still
    // grows for a longer caption.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_bar);
    layout->addLayout(labels);
    showPhase(std::nullopt);
}

void FrmProgress::SetProgressValue(int percent)
{
    m_bar->setValue(percent);
    m_percent->setText(QString::number(percent) + '%');
}

void FrmProgress::showPhase(std::optional<EncodeProgress::Phase> phase)
{
    m_phase->setText(GetLangText(phase ? labelOf(*phase) : Completed));
    SetProgressValue(0);
}

FrmPassWord::FrmPassWord(const QString& lastTyped, QWidget* parent)
    : FormDialog("FrmPassWord", PasswordTitle, parent), m_box(new QLineEdit(lastTyped))
{
    setHelpPage("FrmPassWord");
    m_box->setMaxLength(memory::ProgrammingPassword.size);
    m_box->setEchoMode(QLineEdit::Password);
    m_box->setStyleSheet("QLineEdit { lineedit-password-character: 42; }"); // "*"
    m_box->setAlignment(Qt::AlignCenter);
    // The last password is selected, so typing replaces it and Enter sends it again.
    m_box->selectAll();
    body().custom(T(3101, "Password"), "Password", m_box);
    m_box->setFocus();
}

QString FrmPassWord::password() const
{
    return m_box->text();
}

Frm_Comm_Obj::Frm_Comm_Obj(TransferObjects& flags, QWidget* parent)
    : FormDialog("Frm_Comm_Obj", "Read or Write Objects", parent, Buttons::Ok)
{
    setHelpPage("Frm_Comm_Obj");
    // This replaces all window flags, which is why the constant includes Qt::Dialog. Qt hides a
    // visible window when its flags change, so it belongs before the dialog is shown.
    setWindowFlags(WithoutCloseBox);
    body().check("Digital Contact List", "ContactList", flags.contactList);
    body().check("Other Data", "OtherData", flags.otherData);
    okButton()->setText("&OK");
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace radio

/*
 * Builds the small dialogs about the program and its settings on top of FormDialog. Each
 * constructor fills the body with fields, and where something can be edited, the field works on a
 * member of the dialog. store() then hands that member on, so the settings stay unchanged until it
 * runs. The About dialog has nothing to store.
 */
#include "shell/small_dialogs.h"

#include "forms/quick_help.h"
#include "model/text_ids.h"
#include "shell/icons.h"
#include "shell/language_choice.h"
#include "shell/program_name.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace radio {
namespace {

constexpr TextId AboutTitle = T(5052, "About");
constexpr TextId AboutOk = T(101, "OK");
constexpr TextId VersionWord = T(2200, "Version");
constexpr TextId Description = T(2101, "Programming software for the handheld FM and…");
constexpr TextId Notice = T(2100, "Transmit only on frequencies that your licence…");
constexpr TextId LanguageTitle = T(1503, "Language");
constexpr TextId ExtendedTitle = T(29300, "Extended Columns");

constexpr int AboutIconSize = 64;

QWidget* aboutHeading()
{
    // The labels are made without a parent; the layout gives them to the heading. The icon spans
    // the three rows beside title, version and description, and the second column takes all spare
    // width.
    auto* icon = new QLabel;
    icon->setPixmap(drawnIcon(Icon::Radio).pixmap(AboutIconSize));
    auto* title = new QLabel(QString("<h2>%1</h2>").arg(ProgramTitle));
    auto* version = new QLabel(GetLangText(VersionWord) + u' ' + programVersion());
    version->setObjectName("lblVersion");

    auto* heading = new QWidget;
    auto* layout = new QGridLayout(heading);
    layout->setContentsMargins(0, 4, 8, 8);
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(new QLabel(GetLangText(Description)), 2, 1);
    layout->setColumnStretch(1, 1);
    return heading;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : FormDialog("frmAbout", AboutTitle, parent, Buttons::Ok)
{
    setHelpKey(this, objectName());
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    body().custom({}, {}, aboutHeading());
    body().custom({}, {}, line);
    body().note(Notice);
    okButton()->setObjectName("cmdOK");
    okButton()->setText(GetLangText(AboutOk));
    // The dialog takes the size its contents ask for and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmLanguage::FrmLanguage(Workspace& workspace, QWidget* parent)
    : FormDialog("FrmLanguage", LanguageTitle, parent), m_workspace(workspace)
{
    setHelpPage("FrmLanguage");
    // The entries are matched by position, counted from Language::English, so their order has to
    // follow the values of Language. The field starts at the language in use.
    body().choice(LanguageTitle, "Language", m_language,
                  byPosition(listOf({T(1501, "English"), T(1502, "简体中文"), T(1504, "繁體中文")}),
                             static_cast<int>(Language::English)));
}

bool FrmLanguage::store()
{
    useLanguage(m_workspace.folder(), m_language);
    return true;
}

// m_sameName is read through m_settings, so m_settings has to stay declared before it: members are
// initialised in the order of their declaration, not of this list.
Frm_ToolMode::Frm_ToolMode(Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_ToolMode", "Mode Select", parent, Buttons::Ok), m_settings(workspace.settings()),
      m_sameName(m_settings.SameName())
{
    setHelpPage("Frm_ToolMode");
    body().check("Contacts name is not unique\nChannel name is not unique", "SameName", m_sameName);
    okButton()->setText("&OK");
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool Frm_ToolMode::store()
{
    // A failed write is reported with its reason, and store() returns true all the same.
    if (const WriteResult result = m_settings.setSameName(m_sameName); !result)
        messenger().tellFailure(GetLangText(Message::FileError), result.reason);
    return true;
}

// The flags are a copy of the stored set. Flags without a field here keep their loaded values when
// store() saves the whole set.
Frm_Extended::Frm_Extended(Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_Extended", ExtendedTitle, parent), m_settings(workspace.settings()),
      m_flags(m_settings.extendedFlags())
{
    setHelpPage("Frm_Extended");
    // Ties a check box to the integer flag of its column. ContactField serves as the index, so its
    // values must fit the TalkGroupColumns array.
    const auto flag = [this](ContactField field) {
        return IntValue(m_flags.TalkGroupColumns[static_cast<int>(field)]);
    };
    Section& columns = body().group(Text::ContactList);
    columns.check(T(10504, "City"), "City", flag(ContactField::City));
    columns.check(T(10502, "Call Sign"), "CallSign", flag(ContactField::CallSign));
    columns.check(T(10505, "State"), "Prov", flag(ContactField::Prov));
    columns.check(T(10506, "Country"), "Country", flag(ContactField::Country));
    columns.check(T(10507, "Remarks"), "Remarks", flag(ContactField::Remarks));
}

bool Frm_Extended::store()
{
    if (const WriteResult result = m_settings.SaveExtended(m_flags); !result)
        messenger().tellFailure(GetLangText(Message::FileError), result.reason);
    return true;
}

} // namespace radio

#include "forms/form_dialog.h"

#include "forms/keys.h"
#include "forms/qt_texts.h"
#include "forms/quick_help.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>

namespace radio {

namespace {

constexpr int HelpLines = 2;
constexpr int GapAboveButtons = 6;
constexpr int NarrowestDialog = 340;

/// A click leaves the focus where it is, so that Cancel runs no leave rule and a message from one cannot
/// swallow the click on OK.
QPushButton* setUp(QPushButton* button, const QString& name)
{
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

/// The widgets that Tab visits, in the order of the layouts.
void collectTabStops(QWidget* widget, QWidgetList& stops);

void collectTabStops(const QLayout& layout, QWidgetList& stops)
{
    for (int i = 0; i < layout.count(); ++i) {
        if (QWidget* widget = layout.itemAt(i)->widget())
            collectTabStops(widget, stops);
        else if (const QLayout* inner = layout.itemAt(i)->layout())
            collectTabStops(*inner, stops);
    }
}

void collectTabStops(QWidget* widget, QWidgetList& stops)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        if (!tabs->tabBar()->isHidden())
            stops << tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            collectTabStops(tabs->widget(i), stops);
    } else if (widget->layout()) {
        collectTabStops(*widget->layout(), stops);
    } else if (widget->focusPolicy() & Qt::TabFocus) {
        stops << widget;
    }
}

/// A window that cannot grow offers no button to do so.
void withoutMaximising(QWidget& window)
{
    Qt::WindowFlags flags = window.windowFlags();
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
}

bool isSecret(const QWidget* widget)
{
    const auto* box = qobject_cast<const QLineEdit*>(widget);
    return box && box->echoMode() != QLineEdit::Normal;
}

} // namespace

FormDialog::FormDialog(const QString& name, const Caption& title, QWidget* parent, Buttons buttons)
    : QDialog(parent), m_body(m_form.add<Section>(new QWidget(this))), m_buttonRow(new QHBoxLayout),
      m_buttonBox(new QDialogButtonBox(this))
{
    translateQtTexts();
    setObjectName(name);
    setWindowTitle(title.text());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    m_body.widget()->layout()->setContentsMargins({});
    layout->addWidget(m_body.widget(), 1);
    layout->addLayout(m_buttonRow);
    m_buttonRow->setContentsMargins(0, GapAboveButtons, 0, 0);
    m_buttonRow->addWidget(m_buttonBox, 1);

    const auto add = [this](TextId caption, const char* buttonName, QDialogButtonBox::ButtonRole role) {
        return setUp(m_buttonBox->addButton(GetLangText(caption), role), buttonName);
    };
    if (buttons != Buttons::Close) {
        m_okButton = add(ButtonText::Ok, "CommandOK", QDialogButtonBox::AcceptRole);
        m_okButton->setDefault(true);
    }
    if (buttons == Buttons::OkCancel)
        m_cancelButton = add(ButtonText::Cancel, "CommandCancel", QDialogButtonBox::RejectRole);
    else if (buttons == Buttons::Close)
        m_cancelButton = add(ButtonText::Close, "CommandClose", QDialogButtonBox::RejectRole);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FormDialog::setHelpPage(const QString& key)
{
    setHelpKey(this, key);
    if (quickHelp().hasPage(key))
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, new HelpPane(this, HelpLines));
}

QPushButton* FormDialog::addButton(const QString& name, const Caption& caption, const Action& action)
{
    QPushButton* button = setUp(new QPushButton(caption.text(), this), name);
    m_buttonRow->insertWidget(m_buttonRow->count() - 1, button);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void FormDialog::setVisible(bool visible)
{
    if (visible && !std::exchange(m_loaded, true)) {
        load();
        quickHelp().SetQuickHelpForm(helpKey(this));
        // Left to itself Qt holds a new window to two thirds of the screen.
        if (!testAttribute(Qt::WA_Resized))
            resize(sizeHint().expandedTo({NarrowestDialog, 0}));
        if (layout()->sizeConstraint() == QLayout::SetFixedSize)
            withoutMaximising(*this);
        chainFocus();
    }
    QDialog::setVisible(visible);
}

void FormDialog::chainFocus()
{
    layout()->activate(); // the button box orders its buttons only now
    QWidgetList stops;
    collectTabStops(*layout(), stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    // A secret shows while its box has the focus, so the dialog does not open there.
    const auto first = std::ranges::find_if(stops, [this](const QWidget* stop) {
        return stop->isEnabled() && stop->isVisibleTo(this) && !isSecret(stop);
    });
    if (!focusWidget() && first != stops.end())
        (*first)->setFocus();
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    if (m_enterMovesOn && isEnter(*event))
        focusNextChild();
    else
        QDialog::keyPressEvent(event);
}

void FormDialog::accept()
{
    if (commit())
        QDialog::accept();
}

bool FormDialog::commit()
{
    if (m_committing)
        return false;
    const QScopedValueRollback committing(m_committing, true);
    m_form.prepareStore();
    const bool stored = store();
    m_form.refresh();
    return stored;
}

void FormDialog::warn(const Caption& message)
{
    m_messenger.tell(message.text(), Messenger::Severity::Warning);
}

bool FormDialog::refuse(const Caption& message, Field* atFault)
{
    if (atFault)
        atFault->focus();
    warn(message);
    return false;
}

} // namespace radio

/*
 * Checks a window as a user would meet it: whether it fits the screen, whether its captions are
 * present, whole and reachable by key, and whether quick help covers it. checkInEveryLanguage() is
 * the outer loop: it loads a language, makes the window, shows it through a WindowDriver and hands
 * it to the other checks. expectFits() walks the tabs and judges what is visible on each, so the
 * window must be shown before it runs. Failures are recorded with EXPECT macros, so one failed
 * check does not stop the rest.
 */
#include "support/window_checks.h"

#include "forms/access_keys.h"
#include "forms/form.h"
#include "forms/quick_help.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace radio::test {

namespace {

/// What a title bar and a task bar leave of the screen.
constexpr QSize UsableScreen(1366 - 16, 768 - 58);

// A property that the widget lacks becomes an empty string, so this serves widgets of any class,
// and the class name still identifies one without name or text.
std::string describe(const QWidget& widget)
{
    const QStringList parts{widget.metaObject()->className(), widget.objectName(),
                            widget.property("text").toString(), widget.accessibleName()};
    return parts.join(u' ').toStdString();
}

/// Calls `visit` with each tab in front in turn, or once for a window without tabs.
void forEachTab(QWidget& window, const std::function<void(int)>& visit)
{
    // The number runs on across tab widgets: with one of 3 tabs and one of 2, `visit` gets 0 to 4.
    // Screenshots need this for distinct file names.
    int visited = 0;
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            EXPECT_FALSE(tabs->tabText(i).isEmpty()) << "Tab " << i << " has no title";
            bringToFront(tabs->widget(i));
            QCoreApplication::processEvents();
            visit(visited++);
        }
        tabs->setCurrentIndex(current);
    }
    // This also covers tab widgets that hold no tabs, so the window is checked at least once.
    if (visited == 0)
        visit(0);
}

bool lacksCaption(const QWidget& widget)
{
    // An empty label matters only when it has a buddy, because then it is the caption of an input.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->buddy() && label->text().isEmpty();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title().isEmpty();
    // An icon or an accessible name is enough for a button without text.
    if (qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QCheckBox*>(&widget)) {
        const auto& button = static_cast<const QAbstractButton&>(widget);
        return button.text().isEmpty() && button.icon().isNull() && button.accessibleName().isEmpty();
    }
    if (!qobject_cast<const QComboBox*>(&widget) && !qobject_cast<const QLineEdit*>(&widget))
        return false;
    // A combo box or line edit can be named in two ways: by an accessible name or by a label whose
    // buddy it is. Two kinds are excused: parts of a widget that has a focus proxy, and parts that
    // Qt names itself, such as the line edit inside a spin box. The widget needs a parent, which
    // descendants of a window have.
    const auto labels = widget.window()->findChildren<QLabel*>();
    return widget.accessibleName().isEmpty() && !widget.parentWidget()->focusProxy() &&
           !widget.objectName().startsWith("qt_") && std::ranges::count(labels, &widget, &QLabel::buddy) == 0;
}

bool isClipped(const QWidget& widget)
{
    // Text that wraps grows downwards, so a wrapping label is judged by the height it needs at its
    // present width. Other captions stay on their lines and are judged by width.
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap())
        return label->height() < label->heightForWidth(label->width());
    const bool showsCaption =
        label || qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QCheckBox*>(&widget) ||
        qobject_cast<const QTabBar*>(&widget) || qobject_cast<const QComboBox*>(&widget);
    // Whoever ignores a widget's width has decided that it may be cut.
    return showsCaption && widget.sizePolicy().horizontalPolicy() != QSizePolicy::Ignored &&
           widget.width() < widget.sizeHint().width();
}

/// The caption as it shows.
QString shown(QString caption)
{
    // The character after the mark is kept, whatever it is: "&Save" becomes "Save", and "A && B"
    // becomes "A & B".
    static const QRegularExpression keyMark("&(.)");
    return caption.replace(keyMark, "\\1");
}

/// A caption that is a bare number is the id of a text that the language file lacks.
bool isTextId(const QString& caption)
{
    // The access key mark is removed first, so "&12345" counts as an id. "100" is too short, and
    // "12.345" is not digits alone.
    static const QRegularExpression textId("^\\s*\\d{4,6}\\s*$");
    return textId.match(shown(caption)).hasMatch();
}

bool hasLetters(const QString& caption)
{
    return std::ranges::any_of(caption, [](QChar c) { return c.isLetter(); });
}

/// Captions that the system shows as they are, in every language, and that have no access key of their own.
bool isFixed(const QString& caption)
{
    return caption == "Export" || caption == "Play";
}

/// A button that shows what a field holds, as its label says, rather than a command.
bool showsValue(const QAbstractButton& button)
{
    const auto labels = button.window()->findChildren<QLabel*>();
    return std::ranges::count(labels, &button, &QLabel::buddy) > 0;
}

/// The captions that the user sees in the window as it stands, with what shows them.
QList<std::pair<QString, const QWidget*>> visibleCaptions(const QWidget& window)
{
    QList<std::pair<QString, const QWidget*>> captions{{window.windowTitle(), &window}};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Widgets on a tab behind the front one are not visible, so callers go through
        // forEachTab() to see them all. A dialog may be a child of this window and yet be a window
        // of its own; its captions do not belong here.
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            captions.append({label->text(), label});
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            captions.append({button->text(), button});
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            captions.append({group->title(), group});
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                captions.append({tabs->tabText(i), tabs});
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget);
                   header && header->model() && header->orientation() == Qt::Horizontal) {
            // Hidden columns are left out, since their titles reach no user.
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    captions.append(
                        {header->model()->headerData(i, header->orientation()).toString(), header});
            }
        }
    }
    return captions;
}

} // namespace

void expectAccessKeys(const QWidget& window)
{
    // The map starts empty on each call. As expectFits() calls this once per tab, buttons on
    // different tabs may share a key.
    QMap<QChar, QString> captionOfKey;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->window() != &window || showsValue(*button))
            continue;
        const QChar key = accessKey(button->text());
        const bool isCommand = qobject_cast<const QPushButton*>(button) != nullptr;
        const bool isOkOrCancel = qobject_cast<const QDialogButtonBox*>(button->parentWidget()) != nullptr;
        // Buttons in a dialog button box need a key whatever their caption. Other push buttons
        // need one only if the caption has a letter and is not fixed, so "..." passes. Check boxes
        // and radio buttons may go without, but a key they do have takes part in the comparison
        // below.
        if (isCommand && (isOkOrCancel || (hasLetters(button->text()) && !isFixed(button->text())))) {
            EXPECT_FALSE(key.isNull()) << "No access key: " << describe(*button);
        }
        if (key.isNull())
            continue;
        const QString caption = shown(button->text());
        // For a key not met before, the default is the caption itself, so the comparison holds.
        // "&Save" and "&Search" clash if both give S, while two buttons "&Save" do not.
        const QString other = captionOfKey.value(key, caption);
        EXPECT_EQ(other, caption) << "Alt+" << QString(key).toStdString() << " reaches two captions";
        captionOfKey.insert(key, caption);
    }
}

void expectFits(QWidget& window)
{
    // Only a frameless window may lack a title, as it has no title bar to show one.
    EXPECT_FALSE(window.windowTitle().isEmpty() && !window.windowFlags().testFlag(Qt::FramelessWindowHint));
    if (window.layout() && window.layout()->sizeConstraint() == QLayout::SetFixedSize) {
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::CustomizeWindowHint) &&
                    !window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
            << "A window of fixed size offers to maximise it";
    }
    // Size, captions and clipping can differ from tab to tab, so all of them are checked anew with
    // each tab in front.
    forEachTab(window, [&](int) {
        // A maximised window takes whatever screen it is on, so what must fit is its smallest size.
        const QSize size =
            window.isMaximized() ? window.minimumSizeHint().expandedTo(window.minimumSize()) : window.size();
        // The limits come to 1350 x 710. For a maximised window with a size hint of 900 x 600 and
        // a minimum size of 1000 x 500, the size compared is 1000 x 600.
        EXPECT_LE(size.width(), UsableScreen.width());
        EXPECT_LE(size.height(), UsableScreen.height());
        for (const auto& [caption, widget] : visibleCaptions(window))
            EXPECT_FALSE(isTextId(caption))
                << "A text id shows: " << caption.toStdString() << " in " << describe(*widget);
        expectAccessKeys(window);
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->isVisible()) {
                EXPECT_FALSE(lacksCaption(*widget)) << describe(*widget);
                EXPECT_FALSE(isClipped(*widget)) << describe(*widget);
            }
        }
    });
}

void expectHelp(const QWidget& window)
{
    EXPECT_TRUE(quickHelp().hasPage(helpKey(&window))) << "No page " << qPrintable(helpKey(&window));
    // Hidden widgets are included, so there is no need to turn the tabs here.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (helpKey(widget).isEmpty() || widget->window() != &window)
            continue;
        const QStringList path = helpPath(widget);
        // A missing tip and an empty one fail alike.
        EXPECT_FALSE(quickHelp().find(path).value_or("").isEmpty())
            << "No tip " << qPrintable(path.join(" > "));
    }
}

void checkInEveryLanguage(const std::function<std::unique_ptr<QWidget>()>& make)
{
    for (const Language language :
         {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English}) {
        const QString languageName = LangFile(language).section(u'.', 0, 0);
        SCOPED_TRACE(qPrintable(languageName));
        // The language and its quick help must be loaded before `make` runs, because a window may
        // take its texts while it is constructed.
        loadLanguage(builtProgramFolder(), language);
        quickHelp().LoadQuickHelp(builtProgramFolder());
        const std::unique_ptr<QWidget> window = make();
        // The driver's constructor shows and activates the window. It is declared after the window
        // and so is destroyed first, which it needs because it refers to the window.
        const WindowDriver driver(*window);
        expectFits(*window);
        if (!helpKey(window.get()).isEmpty())
            expectHelp(*window);
        if (qEnvironmentVariableIsSet("RADIO_SCREENSHOTS")) {
            // The tabs are walked a second time, after the checks, so that the number of the tab
            // in front becomes part of the file name.
            forEachTab(*window, [&](int tab) {
                driver.screenshot(QString("%1-%2-%3").arg(window->objectName(), languageName).arg(tab));
            });
        }
    }
    // Quick help is shared state and would otherwise stay loaded for the tests that follow. The
    // language needs no such step here: English comes last in the list.
    quickHelp().unload();
}

} // namespace radio::test

/*
 * Operates a window as a user would, with key and mouse events sent through QTest to widgets found
 * by object name. Actions go through reach(), which brings the widget to the front and refuses it
 * if it is still hidden or disabled; the reading methods use the lookup alone and so also work on
 * tabs behind. A step that cannot be done throws through require(), which ends the test there.
 * activate() is called around most steps, because key input depends on an active window and on
 * events already being processed.
 */
#include "support/window_driver.h"

#include "forms/form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace radio::test {

namespace {

// An exception, unlike a fatal gtest assertion, also works in functions that return a value. The
// message is built even when the condition holds, so it must not use a pointer that the condition
// tests.
void require(bool condition, const QString& otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise.toStdString());
}

// The entry is confirmed with Return in the open list, so the box reports a choice by the user;
// setting its index directly would not emit activated(). findText() gives -1 for an unknown entry,
// which the range check turns into an error.
void pick(QComboBox& box, int position)
{
    require(position >= 0 && position < box.count(), box.objectName() + " lacks the wanted entry");
    box.showPopup();
    box.view()->setCurrentIndex(box.model()->index(position, 0));
    QTest::keyClick(box.view(), Qt::Key_Return);
}

// If the model answers with an invalid index, the text is empty, so a cell that does not exist
// reads like a blank one.
QString cellText(const QAbstractItemView& view, int row, int column)
{
    return view.model()->index(row, column).data().toString();
}

} // namespace

WindowDriver::WindowDriver(QWidget& window) : m_window(window)
{
    exempt(window);
    window.show();
    activate();
}

/// A prompt that has closed leaves no window active where there is no window manager.
void WindowDriver::activate()
{
    // A window that the last step has closed is not waited for. That lets press() or click() close
    // a dialog and still return normally.
    if (m_window.isVisible() && QApplication::activeWindow() != &m_window) {
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }
    QCoreApplication::processEvents();
}

// The whole name is tried first, then each slash as the border between an outer widget and one
// inside it. For "a/b/c" that means "b/c" inside "a", then "c" inside "a/b". Both halves are taken
// as literal names, and outer widgets that share a name are tried in turn. Returns null when
// nothing fits.
QWidget* WindowDriver::lookUp(const QString& name) const
{
    if (auto* widget = m_window.findChild<QWidget*>(name))
        return widget;
    // A name may itself hold a slash.
    for (qsizetype slash = name.indexOf(u'/'); slash >= 0; slash = name.indexOf(u'/', slash + 1)) {
        for (const QWidget* outer : m_window.findChildren<QWidget*>(name.first(slash))) {
            if (auto* widget = outer->findChild<QWidget*>(name.sliced(slash + 1)))
                return widget;
        }
    }
    return nullptr;
}

QWidget& WindowDriver::reach(const QString& name)
{
    QWidget& widget = find(name);
    // This must come before the visibility check, since a widget on a tab behind is not visible
    // until its tab is in front.
    bringToFront(&widget);
    activate();
    require(widget.isVisible() && widget.isEnabled(), name + " is hidden or disabled");
    return widget;
}

void WindowDriver::focus(const QString& name)
{
    reach(name).setFocus(Qt::TabFocusReason);
    activate();
}

QString WindowDriver::focused() const
{
    // Qt remembers this widget for the window even while another window is active.
    return m_window.focusWidget() ? m_window.focusWidget()->objectName() : QString();
}

// The old content is selected and deleted with keys. The focus stays in the field, so a line edit
// has not yet reported editingFinished(); enter() adds the Tab that leaves it.
void WindowDriver::type(const QString& name, const QString& text)
{
    focus(name);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    typeKeys(text);
}

void WindowDriver::enter(const QString& name, const QString& text)
{
    type(name, text);
    press(Qt::Key_Tab);
}

void WindowDriver::paste(const QString& name, const QString& text)
{
    focus(name);
    // With everything selected, the pasted text replaces the old content. The slot is called by
    // name, so it serves any class that has an invokable paste().
    press(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    QMetaObject::invokeMethod(&find(name), "paste");
}

void WindowDriver::typeKeys(const QString& text)
{
    activate();
    // The focus widget is asked for anew for each character, because a key may move the focus.
    // Something in the window must hold the focus, as type() ensures. Characters from 80h up have
    // no key code here and are carried by the event's text alone, as is the case of a letter.
    for (const QChar character : text) {
        const bool isAscii = character.unicode() < 0x80;
        const auto key = isAscii ? QTest::asciiToKey(character.toLatin1()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window.focusWidget(), key, QString(character), Qt::NoModifier);
    }
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    activate();
    // Without a focus widget the key goes to the window itself, so keys such as Escape still work
    // there.
    QTest::keyClick(m_window.focusWidget() ? m_window.focusWidget() : &m_window, key, modifiers);
    activate();
}

void WindowDriver::choose(const QString& name, const QString& entry)
{
    chooseAt(name, find<QComboBox>(name).findText(entry));
}

void WindowDriver::chooseAt(const QString& name, int position)
{
    focus(name);
    pick(find<QComboBox>(name), position);
    activate();
}

void WindowDriver::click(const QString& name)
{
    QWidget& widget = reach(name);
    // The focus moves before the click, so a field that is being edited can finish before the
    // button acts on its value.
    if (widget.focusPolicy() & Qt::ClickFocus) {
        widget.setFocus(Qt::MouseFocusReason);
        activate();
    }
    // A check box may be wider than the part of it that takes a click.
    const int x = std::min(widget.width(), widget.height()) / 2;
    // A check box of 200 x 20 is clicked at 10, 10 and a button of 30 x 30 at its centre, 15, 15.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, {x, widget.height() / 2});
    activate();
}

void WindowDriver::setChecked(const QString& name, bool checked)
{
    // A click is sent only when the state differs, since a second one would switch a check box
    // back.
    if (isChecked(name) != checked)
        click(name);
}

void WindowDriver::trigger(const QString& action)
{
    activate();
    auto* found = m_window.findChild<QAction*>(action);
    require(found && found->isEnabled() && found->isVisible(), action + " is missing, hidden or disabled");
    found->trigger();
    activate();
}

void WindowDriver::turnTo(const QString& title)
{
    for (QTabWidget* tabs : m_window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            // The title is compared as it is stored, including any "&". The first match wins.
            if (tabs->tabText(i) == title) {
                bringToFront(tabs->widget(i));
                return activate();
            }
        }
    }
    require(false, "No tab is titled " + title);
}

QString WindowDriver::text(const QString& name) const
{
    const QWidget& widget = find(name);
    // The order matters: a line edit has both displayText and text, and the first gives what the
    // user sees, such as the mask of a password.
    for (const char* property : {"displayText", "currentText", "plainText", "text", "title"}) {
        if (const QVariant shown = widget.property(property); shown.isValid())
            return shown.toString();
    }
    return {};
}

QStringList WindowDriver::entries(const QString& name) const
{
    const auto& box = find<QComboBox>(name);
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

bool WindowDriver::isChecked(const QString& name) const
{
    return find<QAbstractButton>(name).isChecked();
}

bool WindowDriver::isShown(const QString& name) const
{
    // Walks from the widget up to the window and stops at an ancestor that was hidden on purpose.
    // Pages of a stacked widget, which include those of a tab widget, are hidden merely because
    // another page is in front, so they still count as shown. An unknown name gives false.
    for (const QWidget* widget = lookUp(name); widget; widget = widget->parentWidget()) {
        if (widget == &m_window)
            return true;
        if (widget->isHidden() && !qobject_cast<QStackedWidget*>(widget->parentWidget()))
            break;
    }
    return false;
}

QString WindowDriver::cell(const QString& view, int row, int column) const
{
    return cellText(find<QAbstractItemView>(view), row, column);
}

QStringList WindowDriver::row(const QString& view, int row) const
{
    const auto& found = find<QAbstractItemView>(view);
    QStringList texts;
    for (int column = 0; column < found.model()->columnCount(); ++column)
        texts << cellText(found, row, column);
    return texts;
}

QStringList WindowDriver::column(const QString& view, int column) const
{
    const auto& found = find<QAbstractItemView>(view);
    QStringList texts;
    for (int row = 0; row < found.model()->rowCount(); ++row)
        texts << cellText(found, row, column);
    return texts;
}

QPoint WindowDriver::cellCentre(QAbstractItemView& view, int row, int column)
{
    const QModelIndex index = view.model()->index(row, column);
    require(index.isValid(), QString("%1 has no cell %2, %3").arg(view.objectName()).arg(row).arg(column));
    // Scrolling comes first, because visualRect() is relative to the viewport and changes with it.
    // For the same reason the callers send their clicks to the viewport.
    view.scrollTo(index);
    activate();
    return view.visualRect(index).center();
}

void WindowDriver::clickCell(const QString& view, int row, int column, Qt::KeyboardModifiers modifiers)
{
    reach(view).setFocus(Qt::MouseFocusReason);
    auto& found = find<QAbstractItemView>(view);
    QTest::mouseClick(found.viewport(), Qt::LeftButton, modifiers, cellCentre(found, row, column));
    activate();
}

void WindowDriver::doubleClickCell(const QString& view, int row, int column)
{
    clickCell(view, row, column);
    // In some views a single click already opens the editor, and a double click would then disturb
    // it.
    if (cellEditor(view))
        return;
    auto& found = find<QAbstractItemView>(view);
    QTest::mouseDClick(found.viewport(), Qt::LeftButton, {}, cellCentre(found, row, column));
    activate();
}

QWidget* WindowDriver::cellEditor(const QString& view) const
{
    // Item views place editors directly in the viewport, so the first visible child is taken for
    // the editor, whichever cell it belongs to. Widgets set permanently on cells would be found
    // too.
    const QWidget* viewport = find<QAbstractItemView>(view).viewport();
    for (QWidget* child : viewport->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

void WindowDriver::editCell(const QString& view, int row, int column, const QString& text)
{
    doubleClickCell(view, row, column);
    QWidget* editor = cellEditor(view);
    require(editor, QString("Cell %1, %2 of %3 opens no editor").arg(row).arg(column).arg(view));
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        pick(*box, box->findText(text));
    } else {
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        typeKeys(text);
    }
    activate();
    // Choosing in a combo box may already have closed the editor. Return is pressed only if one is
    // still open, as it would otherwise go to the view.
    if (cellEditor(view))
        press(Qt::Key_Return);
}

void WindowDriver::screenshot(const QString& name) const
{
    // Does nothing when the variable is unset or empty. grab() renders the widget itself, so it
    // needs no real display.
    if (const QString folder = qEnvironmentVariable("RADIO_SCREENSHOTS"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        QDir().mkpath(folder);
        EXPECT_TRUE(m_window.grab().save(QDir(folder).filePath(name + ".png")));
    }
}

} // namespace radio::test

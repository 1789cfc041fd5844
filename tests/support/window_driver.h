#pragma once

#include "support/window_prompts.h"

#include <QWidget>

#include <stdexcept>

class QAbstractItemView;

namespace radio::test {

/// Works a real window as a user would, by keys and clicks, and answers its prompts.
///
/// A widget is named by its object name, which for a field is its help key; "Outer/Inner" looks below another
/// widget. A field on a tab that is not in front is turned to. What a user could not do, such as typing into
/// a disabled box, fails the test.
class WindowDriver : public Prompts {
public:
    /// Shows the window and makes it the active one.
    explicit WindowDriver(QWidget& window);

    QWidget& window() const { return m_window; }
    bool isOpen() const { return m_window.isVisible(); }
    QString title() const { return m_window.windowTitle(); }

    template <typename Widget = QWidget>
    Widget& find(const QString& name) const
    {
        if (auto* widget = dynamic_cast<Widget*>(lookUp(name)))
            return *widget;
        throw std::runtime_error("No widget of the wanted type is named " + name.toStdString());
    }

    void focus(const QString& name);

    /// The object name of the widget that has the focus.
    QString focused() const;

    /// Replaces a box's text key by key and stays in it; enter() then leaves it with Tab.
    void type(const QString& name, const QString& text);
    void enter(const QString& name, const QString& text);

    /// Replaces a box's text with the clipboard's, as the box's menu does.
    void paste(const QString& name, const QString& text);

    /// These go to the widget that has the focus.
    void typeKeys(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Chooses from a drop-down list by an entry's text or its position.
    void choose(const QString& name, const QString& entry);
    void chooseAt(const QString& name, int position);

    void click(const QString& name);
    void setChecked(const QString& name, bool checked);
    void ok() { click("CommandOK"); }
    void cancel() { click("CommandCancel"); }

    /// Triggers the enabled menu entry or toolbar action of that object name.
    void trigger(const QString& action);

    /// Turns to the tab with that title.
    void turnTo(const QString& title);

    /// What a box, list, label or button shows; a masked box gives its mask.
    QString text(const QString& name) const;
    QStringList entries(const QString& name) const;
    bool isChecked(const QString& name) const;
    bool isEnabled(const QString& name) const { return find(name).isEnabled(); }

    /// False for a widget that a rule hides; its tab need not be in front.
    bool isShown(const QString& name) const;

    // Grids and lists, by 0-based row and column.
    QString cell(const QString& view, int row, int column) const;
    QStringList row(const QString& view, int row) const;
    QStringList column(const QString& view, int column) const;
    void clickCell(const QString& view, int row, int column = 0, Qt::KeyboardModifiers modifiers = {});
    void doubleClickCell(const QString& view, int row, int column = 0);

    /// The editor that is open in a cell; null for none.
    QWidget* cellEditor(const QString& view) const;

    /// Opens a cell by a double click, types the text or chooses the entry, and presses Enter.
    void editCell(const QString& view, int row, int column, const QString& text);

    /// Saves the window as `name`.png when RADIO_SCREENSHOTS names a folder.
    void screenshot(const QString& name) const;

private:
    QWidget* lookUp(const QString& name) const;
    QWidget& reach(const QString& name);
    void activate();
    QPoint cellCentre(QAbstractItemView& view, int row, int column);

    QWidget& m_window;
};

} // namespace radio::test

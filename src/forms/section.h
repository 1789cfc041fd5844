#pragma once

#include "forms/fields.h"

class QGridLayout;
class QListWidget;
class QTabWidget;

namespace radio {

class EditGrid;
class Tabs;

enum class TabStyle {
    Top,
    /// The names form a list on the left, for more tabs than fit in one row.
    Side,
};

/// A part of a form, to which fields and further sections are added in reading order. A field's key is its
/// object name and its key in the quick help.
class Section : public FieldOf<Section> {
public:
    enum class Flow {
        Down, // one field under the other, each with its label on the left
        Across, // side by side, each with its label on the left
        Cells, // side by side without labels, in rows of a given length
    };

    Section(Form& form, QWidget* widget, Flow flow = Flow::Down, int columns = 0);

    ChoiceField& choice(const Caption& label, const QString& key, IntValue value, Entries entries);
    CheckField& check(const Caption& label, const QString& key, IntValue value);
    TextField& text(const Caption& label, const QString& key, TextValue value, const TextRule& rule);
    ButtonField& button(const Caption& caption, const QString& key, Action action);

    /// A button with a label, for picking a value in another window; give it textFrom().
    ButtonField& picker(const Caption& label, const QString& key, Action action);

    /// A text that the user cannot change: a fixed one, or one that follows the working copy.
    WidgetField& note(const Caption& text);
    WidgetField& display(const Caption& label, const QString& key, std::function<QString()> text);

    /// Any widget; without a label it takes the whole width. One that expands gets the spare room.
    WidgetField& custom(const Caption& label, const QString& key, QWidget* widget);

    /// A field of a kind of its own, which is given the form, an empty widget to fill and the arguments.
    template <typename Kind, typename... Arguments>
    Kind& field(Arguments&&... arguments)
    {
        auto* frame = new QWidget(widget());
        place({}, frame);
        return form().add<Kind>(frame, std::forward<Arguments>(arguments)...);
    }

    /// An editable grid. Its column 0 numbers the rows. Needs "forms/edit_grid.h".
    EditGrid& grid(const Caption& numberTitle, const QString& key, int rows);

    /// A box with a title. With a key, the tips of its fields lie below that key in the quick help.
    Section& group(const Caption& title, const QString& key = {});
    /// Puts what is added to it side by side.
    Section& row();
    /// A group without a box.
    Section& column();
    /// Several fields behind one label. Their own labels are only read out by screen readers.
    Section& line(const Caption& label);
    /// Fills rows of `columns` cells from left to right; note() makes headings. Labels as in line().
    Section& table(int columns);

    Tabs& tabs(TabStyle style = TabStyle::Top);

private:
    template <typename Kind, typename Widget, typename... Arguments>
    Kind& add(const Caption& label, const QString& key, Widget* widget, Arguments&&... arguments);
    Section& addPlain(const Caption& label, Flow flow, int columns = 0);
    QLabel* place(const Caption& label, QWidget* widget);
    void load() override;

    QGridLayout* m_layout;
    Flow m_flow;
    int m_columns;
    int m_count = 0;
    std::vector<QWidget*> m_items;
};

/// Tabs whose names are all visible at once.
class Tabs : public FieldOf<Tabs> {
public:
    Tabs(Form& form, QWidget* frame, TabStyle style);

    /// With a key, the tips of its fields lie below that key in the quick help.
    Section& add(const Caption& title, const QString& key = {});

    int current() const;
    void setCurrent(int index);

private:
    void turned(int index);

    QListWidget* m_names = nullptr;
    QTabWidget* m_pages;
};

} // namespace radio

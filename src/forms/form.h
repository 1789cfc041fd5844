#pragma once

#include "forms/caption.h"

#include <QLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace radio {

class Form;

/// What becomes of a stored value that the user does not touch.
enum class Untouched {
    /// It becomes what its field shows: the first entry for a value that no entry has, 0 or 1 for a check
    /// box,
    /// and, when the form is stored, what the leave rule makes of a text.
    Normalised,
    Kept,
};

using Condition = std::function<bool()>;
using Action = std::function<void()>;

/// Anything that a form shows: an input, a group of them, a grid.
class Field : public QObject {
public:
    Field(Form& form, QWidget* widget) : m_form(form), m_widget(widget) {}

    QWidget* widget() const { return m_widget; }

    /// Gives it the focus, turning to its tab when that is not in front.
    void focus();

protected:
    Form& form() const { return m_form; }
    bool normalises() const;

    /// To be called when the user has changed the value.
    void changed();

    /// Shows the value, dropping what the user was typing.
    virtual void load() { refresh(); }
    /// Shows the value when it has changed.
    virtual void refresh() {}
    /// Stores what the user is typing.
    virtual void finishEditing() {}
    /// The last step before the working copy is stored.
    virtual void prepareStore() {}

private:
    friend class Form;
    friend class Section;
    template <typename>
    friend class FieldOf;

    void applyConditions();

    Form& m_form;
    QWidget* m_widget;
    QLabel* m_label = nullptr;
    Condition m_enabled;
    Condition m_visible;
    Action m_onChange;
    std::function<Caption()> m_labelSource;
    std::optional<Untouched> m_untouched;
};

/// The settings that every field has, in a form that can be chained with its own.
template <typename Self>
class FieldOf : public Field {
public:
    using Field::Field;

    /// Conditions are asked again after every change in the form. A disabled or hidden field keeps its value.
    Self& enabledWhen(Condition condition) { return with(m_enabled, std::move(condition)); }
    Self& visibleWhen(Condition condition) { return with(m_visible, std::move(condition)); }
    Self& labelFrom(std::function<Caption()> source) { return with(m_labelSource, std::move(source)); }

    /// Runs when the user has changed the value, never while loading. It may change other values.
    Self& onChange(Action action) { return with(m_onChange, std::move(action)); }

    /// Keeps its own width where its section is wider.
    Self& unstretched()
    {
        m_widget->parentWidget()->layout()->setAlignment(m_widget, Qt::AlignLeft);
        return static_cast<Self&>(*this);
    }

    /// Departs from the form's setting.
    Self& untouched(Untouched rule) { return with(m_untouched, rule); }

    /// The object name, for a field that shares its help key with another.
    Self& named(const QString& name)
    {
        m_widget->setObjectName(name);
        return static_cast<Self&>(*this);
    }

protected:
    template <typename Member, typename Value>
    Self& with(Member& member, Value&& value)
    {
        member = std::forward<Value>(value);
        return static_cast<Self&>(*this);
    }
};

/// Keeps fields and a working copy in step. A change by the user goes into the working copy at once; then the
/// whole form is shown again from it, so a rule only ever changes values and never touches a widget.
class Form {
public:
    template <typename Kind, typename... Arguments>
    Kind& add(Arguments&&... arguments)
    {
        auto field = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
        Kind& added = *field;
        m_fields.push_back(std::move(field));
        return added;
    }

    Untouched untouched() const { return m_untouched; }
    void setUntouched(Untouched rule) { m_untouched = rule; }

    /// A rule on the working copy that runs after loading as well as after every change.
    void always(Action rule) { m_rules.push_back(std::move(rule)); }

    /// Shows the working copy afresh, as after it was replaced.
    void load();

    /// Shows what the program changed in the working copy.
    void refresh();

    /// Stores what the user is typing in a box or a cell.
    void finishEditing();

    /// Makes the working copy complete: finishes editing and runs the leave rules.
    void prepareStore();

private:
    void show(void (Field::*step)());

    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<Action> m_rules;
    Untouched m_untouched = Untouched::Normalised;
};

/// Turns to every tab that holds the widget.
void bringToFront(QWidget* widget);

} // namespace radio

#pragma once

#include "forms/choices.h"
#include "forms/form.h"
#include "forms/text_rule.h"
#include "forms/values.h"

class QCheckBox;
class QPushButton;

namespace radio {

class ChoiceBox;
class TextBox;

class ChoiceField : public FieldOf<ChoiceField> {
public:
    ChoiceField(Form& form, ChoiceBox* box, IntValue value, Entries entries);

    /// For a list that changes: makes it wide enough from the start for these entries.
    ChoiceField& roomFor(const Choices& choices);

    /// A value that no entry has shows as a blank, and stays until the user chooses.
    ChoiceField& blankWhenUnlisted();

    /// Runs when the user goes on to another field.
    ChoiceField& onLeave(const Action& action);

private:
    void refresh() override;

    ChoiceBox* m_box;
    IntValue m_value;
    std::function<Choices()> m_source;
};

class CheckField : public FieldOf<CheckField> {
public:
    CheckField(Form& form, QCheckBox* box, IntValue value);

private:
    void refresh() override;

    QCheckBox* m_box;
    IntValue m_value;
};

/// Stores its text at every keystroke or, when it has a leave rule, when the user leaves it.
class TextField : public FieldOf<TextField> {
public:
    using LeaveRule = std::function<QString(const QString& text)>;

    TextField(Form& form, TextBox* box, TextValue value);

    /// Corrects the text when the user leaves the box and before the form is stored; onChange follows each
    /// time. The rule may show a message.
    TextField& onLeave(LeaveRule rule) { return with(m_leaveRule, std::move(rule)); }

    /// Runs at every keystroke, whether or not the text is stored yet.
    TextField& onEdit(Action action) { return with(m_onEdit, std::move(action)); }

    /// Runs when the user comes to the box.
    TextField& onFocus(Action action) { return with(m_onFocus, std::move(action)); }

    /// What a blank box is filled with when the user comes to it.
    TextField& suggest(std::function<QString()> source) { return with(m_suggestion, std::move(source)); }

    /// For a box that shows a stand-in for its value: it is emptied when the user comes to it.
    TextField& emptiedOnEntering() { return with(m_emptiedOnEntering, true); }

    /// Masks the text except while the box has the focus.
    TextField& secret();
    TextField& width(int characters);

    /// The text in the box, stored or not.
    QString text() const;

private:
    void load() override;
    void refresh() override;
    void finishEditing() override;
    void prepareStore() override;

    void enter();
    void edit();
    void leave();

    TextBox* m_box;
    TextValue m_value;
    LeaveRule m_leaveRule;
    Action m_onEdit;
    Action m_onFocus;
    std::function<QString()> m_suggestion;
    QString m_stored; // the value as the box last knew it
    bool m_emptiedOnEntering = false;
    bool m_pending = false;
    bool m_leaving = false;
};

class ButtonField : public FieldOf<ButtonField> {
public:
    ButtonField(Form& form, QPushButton* button, Action action);

    /// For a button that shows a value, such as the name of what it picks.
    ButtonField& textFrom(std::function<QString()> source) { return with(m_text, std::move(source)); }
    ButtonField& toolTipFrom(std::function<QString()> source) { return with(m_toolTip, std::move(source)); }

private:
    void refresh() override;

    QPushButton* m_button;
    std::function<QString()> m_text;
    std::function<QString()> m_toolTip;
};

/// Any other widget, kept in step by the dialog's own functions.
class WidgetField : public FieldOf<WidgetField> {
public:
    using FieldOf::FieldOf;

    /// Runs after loading and after every change in the form.
    WidgetField& onShow(Action action) { return with(m_onShow, std::move(action)); }

private:
    void refresh() override;

    Action m_onShow;
};

} // namespace radio

/*
 * Ties widgets to the values of a form. A user's action stores the value and then calls changed();
 * in the other direction refresh() reads the value and shows it. Text with a leave rule takes a
 * longer way: it stays pending while it is typed, and is stored when the box is left or editing is
 * finished.
 */
#include "forms/fields.h"

#include "forms/choice_box.h"
#include "forms/text_box.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScopedValueRollback>

namespace radio {

ChoiceField::ChoiceField(Form& form, ChoiceBox* box, IntValue value, Entries entries)
    : FieldOf(form, box), m_box(box), m_value(std::move(value)), m_source(std::move(entries.source))
{
    box->setChoices(std::move(entries.fixed));
    connect(box, &ChoiceBox::chosen, this, [this](int chosen) {
        // The box reports a choice of the entry already shown too, and that is no change.
        if (chosen != m_value.get()) {
            m_value.set(chosen);
            changed();
        }
    });
}

ChoiceField& ChoiceField::roomFor(const Choices& choices)
{
    m_box->makeRoomFor(choices);
    return *this;
}

ChoiceField& ChoiceField::blankWhenUnlisted()
{
    m_box->setBlankWhenUnlisted(true);
    return untouched(Untouched::Kept);
}

ChoiceField& ChoiceField::onLeave(const Action& action)
{
    connect(m_box, &ChoiceBox::left, this, action);
    return *this;
}

void ChoiceField::refresh()
{
    // The order matters: the value is checked against the new list, and the box then shows the
    // outcome.
    if (m_source)
        m_box->setChoices(m_source());
    if (normalises())
        normalise(m_value, m_box->choices());
    m_box->showValue(m_value.get());
}

CheckField::CheckField(Form& form, QCheckBox* box, IntValue value)
    : FieldOf(form, box), m_box(box), m_value(std::move(value))
{
    // clicked, unlike toggled, does not follow setChecked(), so refresh() does not store through
    // it.
    connect(box, &QCheckBox::clicked, this, [this](bool checked) {
        m_value.set(checked);
        changed();
    });
}

void CheckField::refresh()
{
    const int value = m_value.get();
    // A value such as 5 shows as checked, and is stored as 1.
    if (normalises() && value != 0 && value != 1)
        m_value.set(1);
    m_box->setChecked(value != 0);
}

TextField::TextField(Form& form, TextBox* box, TextValue value)
    : FieldOf(form, box), m_box(box), m_value(std::move(value))
{
    connect(box, &TextBox::entered, this, &TextField::enter);
    connect(box, &TextBox::textEdited, this, &TextField::edit);
    connect(box, &TextBox::left, this, &TextField::leave);
}

TextField& TextField::secret()
{
    m_box->setSecret();
    return *this;
}

TextField& TextField::width(int characters)
{
    m_box->setWidthInCharacters(characters);
    return *this;
}

QString TextField::text() const
{
    return m_box->text();
}

void TextField::load()
{
    m_pending = false;
    m_stored = m_value.get();
    m_box->showText(m_stored);
}

void TextField::refresh()
{
    // Reloading just when the value differs from the one last seen keeps a refresh from wiping
    // text that is being typed.
    if (m_value.get() != m_stored)
        load();
}

void TextField::finishEditing()
{
    if (m_pending)
        leave();
}

void TextField::prepareStore()
{
    if (!normalises())
        return;
    if (m_leaveRule)
        leave();
    else
        m_value.set(text());
}

void TextField::enter()
{
    if (m_emptiedOnEntering)
        m_box->showText({});
    if (m_onFocus) {
        m_onFocus();
        form().refresh();
    }
    if (m_suggestion && RTrimToNull(text()).isEmpty()) {
        m_box->showText(m_suggestion());
        // The suggestion counts as typed, so it is stored or left pending like other input.
        edit();
    }
}

void TextField::edit()
{
    if (m_onEdit)
        m_onEdit();
    if (m_leaveRule) {
        m_pending = true;
        form().refresh();
        return;
    }
    m_value.set(text());
    // The setter may have corrected the text; remembering what it kept stops refresh() from
    // replacing the text during typing.
    m_stored = m_value.get();
    changed();
}

void TextField::leave()
{
    // A message from the rule takes the focus, and a box that is being disabled loses it: neither is the user
    // leaving the box.
    if (m_leaving || (!m_box->isEnabled() && !m_pending && !normalises()))
        return;
    const QScopedValueRollback leaving(m_leaving, true);
    if (m_leaveRule)
        m_value.set(m_leaveRule(text()));
    // Shows what the value kept of the text and clears m_pending.
    load();
    if (m_leaveRule)
        changed();
}

ButtonField::ButtonField(Form& form, QPushButton* button, Action action)
    : FieldOf(form, button), m_button(button)
{
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // Open edits are finished first, so that the action can work with their values.
        this->form().finishEditing();
        action();
        changed();
    });
}

void ButtonField::refresh()
{
    if (m_text)
        m_button->setText(withoutShortcut(m_text()));
    if (m_toolTip)
        m_button->setToolTip(m_toolTip());
}

void WidgetField::refresh()
{
    if (m_onShow)
        m_onShow();
}

} // namespace radio

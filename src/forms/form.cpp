#include "forms/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace radio {

void Field::focus()
{
    bringToFront(m_widget);
    m_widget->setFocus();
}

bool Field::normalises() const
{
    return m_untouched.value_or(m_form.untouched()) == Untouched::Normalised;
}

void Field::changed()
{
    if (m_onChange)
        m_onChange();
    m_form.refresh();
}

void Field::applyConditions()
{
    if (m_labelSource && m_label)
        m_label->setText(m_labelSource().text());
    if (auto* group = m_labelSource ? qobject_cast<QGroupBox*>(m_widget) : nullptr)
        group->setTitle(m_labelSource().text());
    for (QWidget* widget : {m_widget, static_cast<QWidget*>(m_label)}) {
        if (widget && m_enabled)
            widget->setEnabled(m_enabled());
        if (widget && m_visible)
            widget->setVisible(m_visible());
    }
}

void Form::load()
{
    show(&Field::load);
}

void Form::refresh()
{
    show(&Field::refresh);
}

void Form::show(void (Field::*step)())
{
    for (const auto& field : m_fields)
        (*field.*step)();
    // The rules see normalised values, and what they change is shown in turn.
    for (const Action& rule : m_rules)
        rule();
    if (!m_rules.empty()) {
        for (const auto& field : m_fields)
            field->refresh();
    }
    for (const auto& field : m_fields)
        field->applyConditions();
}

void Form::finishEditing()
{
    for (const auto& field : m_fields)
        field->finishEditing();
}

void Form::prepareStore()
{
    finishEditing();
    for (const auto& field : m_fields)
        field->prepareStore();
}

void bringToFront(QWidget* widget)
{
    for (QWidget* page = widget; page && !page->isWindow(); page = page->parentWidget()) {
        // A page lies in the stack that its tab widget owns.
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(page);
    }
}

} // namespace radio

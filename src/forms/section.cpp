/*
 * Builds a form piece by piece: a widget is made, placed in the section's grid and given a field
 * that the form knows. Most kinds go through add() and place(), where m_count, the next free row
 * or cell, decides where a widget lands. Rows, groups and tables are sections within sections,
 * placed as if they were fields. Spare room is only shared out in load(), so a section has to be
 * complete before then. Tabs keep their pages and, in the side style, a list of names at the same
 * index.
 */
#include "forms/section.h"

#include "forms/choice_box.h"
#include "forms/edit_grid.h"
#include "forms/quick_help.h"
#include "forms/text_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace radio {

namespace {

constexpr int RowGap = 4;
constexpr int LabelGap = 8;
constexpr int ColumnGap = 12;
constexpr int SideTabPadding = 10;

void setKey(QWidget* widget, const QString& key)
{
    if (!key.isEmpty()) {
        widget->setObjectName(key);
        setHelpKey(widget, key);
    }
}

QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

/// Whether a widget has a use for spare room, as a grid has, or holds one that does.
bool grows(const QWidget* widget, Qt::Orientation direction)
{
    if (qobject_cast<const QTabWidget*>(widget) || widget->sizePolicy().expandingDirections() & direction)
        return true;
    return widget->layout() && widget->layout()->expandingDirections() & direction;
}

/// For tabs that are named elsewhere. A tab widget keeps room for its bar even when that is hidden.
class PagesWithoutBar : public QTabWidget {
public:
    explicit PagesWithoutBar(QWidget* parent) : QTabWidget(parent)
    {
        // QTabWidget needs its bar replaced before the first page is added.
        setTabBar(new NoBar);
        tabBar()->hide();
        setFocusPolicy(Qt::NoFocus);
    }

private:
    struct NoBar : QTabBar {
        QSize sizeHint() const override { return {0, 0}; }
        QSize minimumSizeHint() const override { return {0, 0}; }
    };
};

} // namespace

Section::Section(Form& form, QWidget* widget, Flow flow, int columns)
    : FieldOf(form, widget), m_layout(new QGridLayout(widget)), m_flow(flow), m_columns(columns)
{
    m_layout->setVerticalSpacing(RowGap);
    m_layout->setHorizontalSpacing(flow == Flow::Down ? LabelGap : flow == Flow::Across ? ColumnGap : RowGap);
}

template <typename Kind, typename Widget, typename... Arguments>
Kind& Section::add(const Caption& label, const QString& key, Widget* widget, Arguments&&... arguments)
{
    setKey(widget, key);
    Kind& field = form().add<Kind>(widget, std::forward<Arguments>(arguments)...);
    // The field keeps its label, null where none is shown. A nested section needs it in place(),
    // to lead the label to its own first field.
    field.m_label = place(label, widget);
    return field;
}

QLabel* Section::place(const Caption& label, QWidget* widget)
{
    QLabel* shown = nullptr;
    if (!label.text().isEmpty()) {
        widget->setAccessibleName(label.text());
        if (m_flow != Flow::Cells) {
            shown = plainLabel(label.text());
            shown->setBuddy(widget);
        }
    }
    if (m_flow == Flow::Down) {
        if (shown)
            m_layout->addWidget(shown, m_count, 0);
        // Without a label the widget starts in column 0 and spans both columns. Each item takes
        // exactly one row here, which load() relies on.
        m_layout->addWidget(widget, m_count++, shown ? 1 : 0, 1, shown ? 1 : 2);
    } else {
        if (shown)
            m_layout->addWidget(shown, 0, m_count++);
        // With 3 columns, cell 4 goes to row 4 / 3 = 1 and column 4 % 3 = 1; with 0 columns
        // everything stays in row 0. In an Across section a shown label has already used a cell of
        // its own.
        const int cell = m_count++;
        m_layout->addWidget(widget, m_columns ? cell / m_columns : 0, m_columns ? cell % m_columns : cell);
    }
    // The label of a line leads to the line's first field.
    if (m_label && m_items.empty())
        m_label->setBuddy(widget);
    m_items.push_back(widget);
    return shown;
}

/// Shares out the spare room, which can only be done once everything is there.
void Section::load()
{
    // The list is emptied below, so a repeated load() stops here and the stretches stay.
    if (m_items.empty())
        return;
    if (m_flow == Flow::Down) {
        m_layout->setColumnStretch(1, 1);
        // m_items[row] is the item of that row only if nothing was added after an earlier load():
        // m_count goes on counting, while m_items starts afresh.
        for (int row = 0; row < m_count; ++row)
            m_layout->setRowStretch(row, grows(m_items[row], Qt::Vertical));
        const bool anyGrows =
            std::ranges::any_of(m_items, [](auto* item) { return grows(item, Qt::Vertical); });
        // If no item grows, the empty row below the last one takes the spare room and the fields
        // stay together at the top.
        m_layout->setRowStretch(m_count, !anyGrows);
    }
    m_items.clear();
}

ChoiceField& Section::choice(const Caption& label, const QString& key, IntValue value, Entries entries)
{
    return add<ChoiceField>(label, key, new ChoiceBox(widget()), std::move(value), std::move(entries));
}

CheckField& Section::check(const Caption& label, const QString& key, IntValue value)
{
    return add<CheckField>({}, key, new QCheckBox(label.text(), widget()), std::move(value));
}

TextField& Section::text(const Caption& label, const QString& key, TextValue value, const TextRule& rule)
{
    return add<TextField>(label, key, new TextBox(rule, widget()), std::move(value));
}

ButtonField& Section::button(const Caption& caption, const QString& key, Action action)
{
    return add<ButtonField>({}, key, new QPushButton(caption.text(), widget()), std::move(action));
}

ButtonField& Section::picker(const Caption& label, const QString& key, Action action)
{
    return add<ButtonField>(label, key, new QPushButton(widget()), std::move(action));
}

WidgetField& Section::note(const Caption& text)
{
    // An empty note is an empty cell of a table.
    return custom({}, {}, text.text().isEmpty() ? new QWidget : plainLabel(text.text()));
}

WidgetField& Section::display(const Caption& label, const QString& key, std::function<QString()> text)
{
    QLabel* shown = plainLabel({});
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return custom(label, key, shown).onShow([shown, text = std::move(text)] { shown->setText(text()); });
}

WidgetField& Section::custom(const Caption& label, const QString& key, QWidget* widget)
{
    return add<WidgetField>(label, key, widget);
}

EditGrid& Section::grid(const Caption& numberTitle, const QString& key, int rows)
{
    // EditGrid brings its own widget, so this cannot go through add(), which needs the widget
    // first. With no label to name it, the key becomes the accessible name.
    EditGrid& grid = form().add<EditGrid>(numberTitle, rows);
    setKey(grid.widget(), key);
    place({}, grid.widget());
    grid.widget()->setAccessibleName(key);
    return grid;
}

Section& Section::group(const Caption& title, const QString& key)
{
    return add<Section>({}, key, new QGroupBox(title.text(), widget()));
}

Section& Section::addPlain(const Caption& label, Flow flow, int columns)
{
    Section& section = add<Section>(label, {}, new QWidget(widget()), flow, columns);
    section.m_layout->setContentsMargins({});
    return section;
}

Section& Section::row()
{
    return addPlain({}, Flow::Across);
}

Section& Section::column()
{
    return addPlain({}, Flow::Down);
}

Section& Section::line(const Caption& label)
{
    return addPlain(label, Flow::Cells);
}

Section& Section::table(int columns)
{
    return addPlain({}, Flow::Cells, columns);
}

Tabs& Section::tabs(TabStyle style)
{
    return add<Tabs>({}, {}, new QWidget(widget()), style);
}

Tabs::Tabs(Form& form, QWidget* frame, TabStyle style) : FieldOf(form, frame)
{
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins({});
    if (style == TabStyle::Side) {
        m_names = new QListWidget(frame);
        m_names->setObjectName("TabNames");
        m_names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(m_names);
        m_pages = new PagesWithoutBar(frame);
        // List and pages drive each other: this turns the page, and turned() sets the row in
        // return. Setting a row that is already current emits nothing, which ends the circle.
        connect(m_names, &QListWidget::currentRowChanged, m_pages, &QTabWidget::setCurrentIndex);
    } else {
        m_pages = new QTabWidget(frame);
    }
    m_pages->setUsesScrollButtons(false);
    layout->addWidget(m_pages, 1);
    connect(m_pages, &QTabWidget::currentChanged, this, &Tabs::turned);
}

Section& Tabs::add(const Caption& title, const QString& key)
{
    auto* page = new QWidget;
    setKey(page, key);
    if (m_names) {
        const QFontMetrics metrics = m_names->fontMetrics();
        // A name 80 wide in a font 16 high gives an item of 100 by 26. With a frame of 1 on each
        // side the list becomes at least 102 wide, and 5 tabs make it at least 132 high.
        const QSize size(metrics.horizontalAdvance(title.text()) + 2 * SideTabPadding,
                         metrics.height() + SideTabPadding);
        (new QListWidgetItem(title.text(), m_names))->setSizeHint(size);
        const int frame = 2 * m_names->frameWidth();
        // setFixedWidth() also sets the minimum width, so the minimum read here is that of the
        // widest name so far.
        m_names->setFixedWidth(std::max(m_names->minimumWidth(), size.width() + frame));
        m_names->setMinimumHeight(m_names->count() * size.height() + frame);
    }
    // The first page added becomes current at once and so calls turned(0), which needs its name to
    // be in the list already.
    m_pages->addTab(page, title.text());
    return form().add<Section>(page);
}

int Tabs::current() const
{
    return m_pages->currentIndex();
}

void Tabs::setCurrent(int index)
{
    m_pages->setCurrentIndex(index);
}

void Tabs::turned(int index)
{
    if (m_names)
        m_names->setCurrentRow(index);
    // A turn while the pages are not visible, as during building, only sets the row. On a visible
    // form the edit under way is finished before the help changes and changed() is called.
    if (m_pages->isVisible()) {
        form().finishEditing();
        quickHelp().ShowQuickHelpForControl(m_pages->currentWidget());
        changed();
    }
}

} // namespace radio

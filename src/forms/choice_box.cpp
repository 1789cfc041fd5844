/*
 * Shows a list of texts with int values in a combo box and reports the user's choice by value. The
 * box asks its model for texts on demand, and the model answers from the list it owns. Width is
 * worked out late: a new list clears a flag, and the next size hint measures it and keeps the
 * larger of the old and new widths. Call showValue() after setChoices(), since it looks the value
 * up in the list held at that moment.
 */
#include "forms/choice_box.h"

#include "forms/choices.h"
#include "forms/focus_moves.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QListView>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace radio {

namespace {

constexpr int VisibleEntries = 20;
constexpr int MeasuredEntries = 8;
constexpr int TextMargin = 8;

/// Drops a list with a scroll bar, where some styles would open a menu as high as the screen.
class ScrollingListStyle : public QProxyStyle {
public:
    // One style serves the boxes, made on the first call. That call must come after the
    // QApplication exists, because the constructor reads its style.
    static QStyle* shared()
    {
        static QStyle* const style = new ScrollingListStyle;
        return style;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

private:
    // Building from the style's name gives the proxy a base of its own; passing the application's
    // style object would hand over its ownership. QWidget::setStyle() takes no ownership, so the
    // application becomes the parent.
    ScrollingListStyle() : QProxyStyle(QApplication::style()->name()) { setParent(qApp); }
};

/// Measuring text is slow, so only the longest entries are measured; an ideograph counts as two letters.
int widestText(const Choices& choices, const QFontMetrics& metrics)
{
    std::vector<std::pair<qsizetype, const QString*>> lengths;
    lengths.reserve(choices.size());
    for (const Choice& choice : choices) {
        const auto wide = std::ranges::count_if(choice.text, [](QChar c) { return c.unicode() >= 0x2E80; });
        lengths.emplace_back(choice.text.size() + wide, &choice.text);
    }
    // With 8 entries or fewer, `end` is the end of the list and all are measured; with 300,
    // nth_element() brings the 8 longest to the front, unsorted.
    const auto end = lengths.begin() + std::min<qsizetype>(std::ssize(lengths), MeasuredEntries);
    std::ranges::nth_element(lengths, end, std::greater<>());
    int widest = 0;
    for (auto entry = lengths.begin(); entry != end; ++entry)
        widest = std::max(widest, metrics.horizontalAdvance(*entry->second));
    return widest;
}

} // namespace

class ChoiceBox::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const Choices& choices() const { return m_choices; }

    void setChoices(Choices choices)
    {
        beginResetModel();
        m_choices = std::move(choices);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_choices.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_choices[index.row()].text;
        return role == Qt::UserRole ? QVariant(m_choices[index.row()].value) : QVariant();
    }

private:
    Choices m_choices;
};

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent), m_model(new Model(this))
{
    setStyle(ScrollingListStyle::shared());
    setModel(m_model);
    setMaxVisibleItems(VisibleEntries);
    setFocusPolicy(Qt::StrongFocus);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    // activated comes from the user, not from setCurrentIndex(), so showValue() does not report a
    // choice.
    connect(this, &QComboBox::activated, this,
            [this](int position) { emit chosen(choices()[position].value); });
}

const Choices& ChoiceBox::choices() const
{
    return m_model->choices();
}

void ChoiceBox::setChoices(Choices choices)
{
    // An equal list must not reset the model, which could lose the selected entry.
    if (choices == m_model->choices())
        return;
    m_model->setChoices(std::move(choices));
    m_measured = false;
    updateGeometry();
}

void ChoiceBox::makeRoomFor(const Choices& choices)
{
    m_textWidth = std::max(m_textWidth, widestText(choices, fontMetrics()));
    updateGeometry();
}

void ChoiceBox::showValue(int value)
{
    setCurrentIndex(m_blankWhenUnlisted && !isListed(choices(), value) ? -1
                                                                       : shownPosition(choices(), value));
}

QSize ChoiceBox::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // The exchange marks the list as measured, so later hints reuse m_textWidth until setChoices()
    // clears the flag. Four average characters are the least width, for an empty list too.
    if (!std::exchange(m_measured, true))
        m_textWidth = std::max({m_textWidth, widestText(choices(), metrics), 4 * metrics.averageCharWidth()});
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                     {m_textWidth + TextMargin, metrics.height() + 2}, this);
}

void ChoiceBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (isUsersMove(*event) && window()->isVisible())
        emit left();
}

void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    // A wheel that turns while the pointer happens to rest here must not change a setting.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace radio

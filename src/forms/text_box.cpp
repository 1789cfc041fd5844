/*
 * Has a TextRule judge what is typed or pasted, through a validator that compares the new text
 * with m_accepted, the last one let through. The rule can refuse an edit or rewrite it. Texts that
 * come from the program go through showText(), which accepts them without asking the rule. Focus
 * and mouse events settle what is selected, whether a secret is readable, and when entered() and
 * left() are emitted.
 */
#include "forms/text_box.h"

#include "forms/focus_moves.h"
#include "forms/keys.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

namespace radio {

namespace {

constexpr int WidestByDefault = 24;
constexpr int FrameWidth = 16;

bool isClipboardKey(const QKeyEvent& event)
{
    return event.modifiers() == Qt::ControlModifier &&
           (event.key() == Qt::Key_X || event.key() == Qt::Key_C || event.key() == Qt::Key_V);
}

/// A cell copied from a spreadsheet ends in a line break; only the first line of an insertion counts.
TextRule::Edit firstLineOf(QString text, int cursor, const QString& before)
{
    static const QRegularExpression lineBreak("[\r\n]");
    const qsizetype end = text.indexOf(lineBreak);
    // Pasting 12 CR LF in front of a 5 gives end 2 and cursor 4, so two characters go and 125
    // remains with the cursor at 2. A break at or behind the cursor, or one in the old text,
    // leaves everything as it is.
    if (end < 0 || end >= cursor || before.contains(lineBreak))
        return {text, cursor};
    return {text.remove(end, cursor - end), static_cast<int>(end)};
}

} // namespace

class TextBox::Validator : public QValidator {
public:
    explicit Validator(TextBox& box) : QValidator(&box), m_box(box) {}

    State validate(QString& text, int& cursor) const override
    {
        // The text already accepted passes even if the rule would refuse it, as it may with a
        // stored one.
        if (text == m_box.m_accepted)
            return Acceptable;
        const auto edit = m_box.m_rule.apply(m_box.m_accepted, firstLineOf(text, cursor, m_box.m_accepted));
        if (!edit)
            return Invalid;
        if (edit->text != text) {
            text = edit->text;
            cursor = edit->cursor;
        }
        m_box.m_accepted = text;
        return Acceptable;
    }

private:
    TextBox& m_box;
};

TextBox::TextBox(TextRule rule, QWidget* parent)
    : QLineEdit(parent), m_rule(std::move(rule)),
      m_width(m_rule.maxLength > 0 ? std::min(m_rule.maxLength, WidestByDefault) : WidestByDefault)
{
    setValidator(new Validator(*this));
    // Undo can bring back a stored text that the rule would refuse. It has to count as accepted again, since
    // a box whose text is invalid lets every edit through.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText() does not emit textEdited(), so this does not call itself.
        if (text != m_accepted) {
            showText({}); // only a change is judged again
            showText(text);
        }
    });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextBox::showText(const QString& text)
{
    // This has to come before setText(), which runs the validator.
    m_accepted = text;
    if (text == this->text())
        return;
    setText(text);
    if (hasFocus() && m_rule.selects)
        selectAll();
    else
        setCursorPosition(0);
}

void TextBox::setSecret()
{
    m_secret = true;
    setEchoMode(hasFocus() ? Normal : Password);
}

void TextBox::setWidthInCharacters(int characters)
{
    m_width = characters;
    updateGeometry();
}

QSize TextBox::sizeHint() const
{
    // For 8 characters and a D that is 9 wide, the width is 8 * 9 + 16 = 88.
    return {fontMetrics().horizontalAdvance(u'D') * m_width + FrameWidth, QLineEdit::sizeHint().height()};
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (m_rule.enterMovesOn && isEnter(*event))
        focusNextChild();
    else if (m_rule.clipboardKeys || !isClipboardKey(*event))
        QLineEdit::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The press has just cleared the selection made on gaining the focus, so it is made again, but
    // only once: the next click places the cursor.
    if (std::exchange(m_enteredByClick, false))
        selectAll();
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    if (m_secret)
        setEchoMode(Normal);
    QLineEdit::focusInEvent(event);
    if (isUsersMove(*event)) {
        m_enteredByClick = m_rule.selects && event->reason() == Qt::MouseFocusReason;
        emit entered();
        if (m_rule.selects)
            selectAll();
        else
            deselect();
    }
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup such as the context menu takes the focus only for a while, so the secret stays
    // readable meanwhile.
    if (m_secret && event->reason() != Qt::PopupFocusReason)
        setEchoMode(Password);
    // Losing the focus because the window was hidden does not count as leaving the box.
    if (isUsersMove(*event) && window()->isVisible())
        emit left();
}

} // namespace radio

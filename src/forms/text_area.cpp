/*
 * Edits a text in a box that breaks lines with LF, while the value and the rule use CR LF. An edit
 * is converted, judged by the rule against m_accepted, put back into the box if the outcome
 * differs, and then stored. Cursor positions are converted along with the text, in both
 * directions.
 */
#include "forms/text_area.h"

#include "forms/quick_help.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace radio {

namespace {

constexpr QSize SmallestBox(420, 120);

QString withCrLf(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

TextArea& TextArea::add(Section& section, const Caption& label, const QString& key, TextValue value,
                        int maxLength)
{
    return section.field<TextArea>(label, key, std::move(value), maxLength);
}

TextArea::TextArea(Form& form, QWidget* frame, const Caption& label, const QString& key, TextValue value,
                   int maxLength)
    : FieldOf(form, frame), m_box(new QPlainTextEdit), m_value(std::move(value)),
      m_rule(TextRule::anyText(maxLength))
{
    m_box->setObjectName(key);
    setHelpKey(m_box, key);
    m_box->setTabChangesFocus(true);
    m_box->setMinimumSize(SmallestBox);
    auto* title = new QLabel(label.text());
    title->setBuddy(m_box);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins({});
    layout->addWidget(title);
    layout->addWidget(m_box);
    connect(m_box, &QPlainTextEdit::textChanged, this, &TextArea::edit);
}

void TextArea::load()
{
    m_stored = m_value.get();
    show({m_stored, static_cast<int>(m_stored.size())});
}

void TextArea::refresh()
{
    // load() moves the cursor to the end, so it only runs when the value has changed elsewhere.
    if (m_value.get() != m_stored)
        load();
}

void TextArea::edit()
{
    const QString plain = m_box->toPlainText();
    const TextRule::Edit typed{withCrLf(plain),
                               static_cast<int>(withCrLf(plain.left(m_box->textCursor().position())).size())};
    // Where the cursor goes if the edit is refused: a text grown from 5 to 6 with the cursor now
    // at 4 gives 4 - 1 = 3.
    const int cursorBefore = typed.cursor - static_cast<int>(typed.text.size() - m_accepted.size());
    TextRule::Edit allowed =
        m_rule.apply(m_accepted, typed).value_or(TextRule::Edit{m_accepted, cursorBefore});
    // Half a line break does not fit.
    if (allowed.text != typed.text && allowed.text.count(u'\r') > allowed.text.count(u'\n'))
        allowed.text.remove(--allowed.cursor, 1);
    if (allowed.text != typed.text)
        show(allowed);
    m_accepted = allowed.text;
    m_value.set(m_accepted);
    // Reading the value back keeps refresh() from taking the box's own edit for a change from
    // elsewhere.
    m_stored = m_value.get();
    changed();
}

void TextArea::show(const TextRule::Edit& edit)
{
    // Without this, setPlainText() would call edit() while the text is being replaced.
    const QSignalBlocker quiet(m_box);
    m_box->setPlainText(edit.text);
    m_accepted = withCrLf(m_box->toPlainText());
    QTextCursor cursor = m_box->textCursor();
    // The box counts a line break as one: in ab CR LF cd, cursor 5 has one break before it and
    // becomes 5 - 1 = 4.
    cursor.setPosition(edit.cursor -
                       static_cast<int>(QStringView(edit.text).left(edit.cursor).count(u"\r\n")));
    m_box->setTextCursor(cursor);
}

} // namespace radio

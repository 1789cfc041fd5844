#include "forms/message_boxes.h"

#include "forms/caption.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace radio {

namespace {

using Answer = Messenger::Answer;

struct Button {
    Answer answer;
    QMessageBox::StandardButton standard;
    TextId caption;
};

constexpr Button Ok{Answer::Ok, QMessageBox::Ok, ButtonText::Ok};
constexpr Button Yes{Answer::Yes, QMessageBox::Yes, ButtonText::Yes};
constexpr Button No{Answer::No, QMessageBox::No, ButtonText::No};
constexpr Button Retry{Answer::Retry, QMessageBox::Retry, ButtonText::Retry};
constexpr Button Cancel{Answer::Cancel, QMessageBox::Cancel, ButtonText::Cancel};

/// The width of a long text, and the part of the screen's height that it may fill.
constexpr int LongTextWidth = 640;
constexpr double LongTextHeight = 0.6;

/// A text taller than the screen holds, such as the notes of an import, scrolls within the box, so that the
/// box and its buttons stay on the screen.
void scrollIfLong(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    const QScreen* screen = box.screen();
    if (!label || !screen || !box.layout())
        return;
    label->setWordWrap(true);
    const int height = label->heightForWidth(LongTextWidth);
    const int room = static_cast<int>(screen->availableGeometry().height() * LongTextHeight);
    if (height <= room)
        return;
    auto* scroll = new QScrollArea;
    scroll->setObjectName("qt_msgbox_scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    delete box.layout()->replaceWidget(label, scroll);
    scroll->setWidget(label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setMinimumSize(LongTextWidth + scroll->verticalScrollBar()->sizeHint().width(), room);
}

/// The first button is the default and the last one answers Escape.
Answer show(QWidget* parent, const QString& title, QMessageBox::Icon icon, const QString& text,
            const std::vector<Button>& buttons)
{
    QWidget* modal = QApplication::activeModalWidget();
    QMessageBox box(icon, title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                    QMessageBox::NoButton, modal ? modal : parent);
    box.setTextFormat(Qt::PlainText); // a message may quote a name or a path
    scrollIfLong(box);
    for (const Button& button : buttons)
        box.addButton(button.standard)->setText(GetLangText(button.caption));
    box.setDefaultButton(buttons.front().standard);
    box.setEscapeButton(buttons.back().standard);
    const auto clicked = std::ranges::find(buttons, box.exec(), &Button::standard);
    return clicked == buttons.end() ? buttons.back().answer : clicked->answer;
}

} // namespace

void MessageBoxes::tell(const QString& text, Severity severity)
{
    const QMessageBox::Icon icon = severity == Severity::Information ? QMessageBox::Information
                                   : severity == Severity::Warning   ? QMessageBox::Warning
                                                                     : QMessageBox::Critical;
    show(m_parent, m_title, icon, text, {Ok});
}

Answer MessageBoxes::ask(const QString& text, Question question)
{
    switch (question) {
    case Question::OkCancel:
        return show(m_parent, m_title, QMessageBox::Question, text, {Ok, Cancel});
    case Question::YesNo:
        return show(m_parent, m_title, QMessageBox::Question, text, {Yes, No});
    case Question::YesNoCancel:
        return show(m_parent, m_title, QMessageBox::Warning, text, {Yes, No, Cancel});
    case Question::RetryCancel:
        return show(m_parent, m_title, QMessageBox::Warning, text, {Retry, Cancel});
    }
    return Answer::Cancel;
}

} // namespace radio

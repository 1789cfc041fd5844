#pragma once

#include "forms/text_rule.h"

#include <QLineEdit>

namespace radio {

/// A one-line box that holds the user to a TextRule and selects its text when the user comes to it.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(TextRule rule, QWidget* parent = nullptr);

    /// Shows a text of the program's, which the rule does not touch. Use it in place of setText().
    void showText(const QString& text);

    /// Masks the text except while the box has the focus.
    void setSecret();

    /// Makes the box about that many digits wide; the rule's length decides otherwise.
    void setWidthInCharacters(int characters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user came to the box or went on to another field.
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Validator;

    TextRule m_rule;
    QString m_accepted; // the text before the edit that is being judged
    int m_width;
    bool m_secret = false;
    bool m_enteredByClick = false;
};

} // namespace radio

#pragma once

#include "forms/section.h"

class QPlainTextEdit;

namespace radio {

/// A text of several lines. Its value breaks lines with CR LF, which counts as two towards the length limit.
class TextArea : public FieldOf<TextArea> {
public:
    /// Adds one below its label. The limit works as that of a TextRule.
    static TextArea& add(Section& section, const Caption& label, const QString& key, TextValue value,
                         int maxLength);

    TextArea(Form& form, QWidget* frame, const Caption& label, const QString& key, TextValue value,
             int maxLength);

private:
    void load() override;
    void refresh() override;

    void edit();
    void show(const TextRule::Edit& edit);

    QPlainTextEdit* m_box;
    TextValue m_value;
    TextRule m_rule;
    QString m_accepted; // the text before the edit that is being judged
    QString m_stored; // the value as the box last knew it
};

} // namespace radio

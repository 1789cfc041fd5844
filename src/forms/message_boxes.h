#pragma once

#include "model/messenger.h"

#include <QPointer>
#include <QWidget>

namespace radio {

/// Tells and asks with modal message boxes, whose buttons are in the language in use.
class MessageBoxes : public Messenger {
public:
    /// The boxes belong to the modal window in front when there is one, else to `parent`.
    explicit MessageBoxes(QWidget* parent = nullptr) : m_parent(parent) {}

    void tell(const QString& text, Severity severity) override;

    /// Escape and the close box answer Cancel, or No where there is no Cancel.
    Answer ask(const QString& text, Question question) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace radio

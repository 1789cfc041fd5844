#pragma once

#include "model/pick_lists.h"

#include <QComboBox>

namespace radio {

/// A drop-down list without typing. It reads its entries on demand, so a long list costs no more to show than
/// a short one.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget* parent = nullptr);

    const Choices& choices() const;
    void setChoices(Choices choices);

    /// Keeps the box wide enough for entries that it may get later.
    void makeRoomFor(const Choices& choices);

    /// Selects the entry with that value, else the first.
    void showValue(int value);

    /// Makes showValue() select nothing for a value that no entry has.
    void setBlankWhenUnlisted(bool blank) { m_blankWhenUnlisted = blank; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user chose an entry, perhaps the one that was shown.
    void chosen(int value);

    /// The user went on to another field.
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class Model;

    Model* m_model;
    bool m_blankWhenUnlisted = false;
    mutable int m_textWidth = 0; // never shrinks, so that a list that changes does not move its neighbours
    mutable bool m_measured = false;
};

} // namespace radio

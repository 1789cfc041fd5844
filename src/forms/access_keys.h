#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

namespace radio {

/// The key that Alt takes to reach a caption: the character after its first single "&", in upper case;
/// null for none.
QChar accessKey(const QString& caption);

/// Gives each of the buttons that has no access key one that no other button of the window has: the first
/// free letter or digit of its caption, or else a free one in brackets after the caption, as Chinese captions
/// always have it. For captions that are not language texts of their own, such as those that name the lists
/// of a file, since a "&" in such a text would reach whatever else reads it.
void giveAccessKeys(const QWidget& window, const QList<QAbstractButton*>& buttons);

} // namespace radio

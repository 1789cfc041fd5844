#pragma once

#include "platform/language.h"

#include <QString>

namespace radio {

/// A text for the user: one of the language files, named by its id, or a literal one.
class Caption {
public:
    Caption() = default;
    Caption(TextId id) : m_text(GetLangText(id)) {}
    Caption(QString text) : m_text(std::move(text)) {}
    Caption(const char* text) : m_text(QString::fromUtf8(text)) {}
    /// A literal 0 would be taken for a null text and show nothing; a text id is written with T.
    Caption(int) = delete;

    const QString& text() const { return m_text; }

private:
    QString m_text;
};

/// A name as a button or a label must be given it, since they take "&" for the mark of a shortcut.
inline QString withoutShortcut(QString name)
{
    return name.replace(u'&', QStringLiteral("&&"));
}

/// A menu entry's text as a title or a tip: without the mark of its shortcut, which Chinese texts put in
/// brackets ("(&F)"), and without its closing dots.
QString withoutMenuMarks(QString entry);

namespace ButtonText {

inline constexpr TextId Ok = T(90000, "OK");
inline constexpr TextId Cancel = T(90001, "Cancel");
inline constexpr TextId Close = T(90002, "Close");
inline constexpr TextId Yes = T(100000, "Yes");
inline constexpr TextId No = T(100001, "No");
inline constexpr TextId Retry = T(100002, "Retry");

} // namespace ButtonText

} // namespace radio

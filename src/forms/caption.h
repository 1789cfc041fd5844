#pragma once

#include "platform/language.h"

#include <QString>

namespace radio {

/// A text for the user: one of the language files, named by its id, or a literal one.
class Caption {
public:
    Caption() = default;
    Caption(TextId id) : m_text(GetLangText(id)) {}
    Caption(int id) : Caption(TextId(id)) {}
    Caption(QString text) : m_text(std::move(text)) {}
    Caption(const char* text) : m_text(QString::fromUtf8(text)) {}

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
/// brackets
/// ("(&F)"), and without its closing dots.
QString withoutMenuMarks(QString entry);

namespace ButtonText {

inline constexpr TextId Ok = 90000;
inline constexpr TextId Cancel = 90001;
inline constexpr TextId Close = 90002;
inline constexpr TextId Yes = 100000;
inline constexpr TextId No = 100001;
inline constexpr TextId Retry = 100002;

} // namespace ButtonText

} // namespace radio

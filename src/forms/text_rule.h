#pragma once

#include <QString>

#include <optional>

namespace radio {

/// What the user can put into a text box, whether by typing, pasting, dropping or an input method. Text that
/// the program puts there is not held to it.
struct TextRule {
    /// Any character. Enter presses the dialog's default button.
    static TextRule anyText(int maxLength);

    /// Printable ASCII. In this and the following boxes Enter moves on and Ctrl+X, C and V do nothing.
    static TextRule ascii(int maxLength);
    static TextRule digits(int maxLength);
    /// Digits and ".".
    static TextRule decimal(int maxLength);
    /// Small letters become capitals here and in oneOf().
    static TextRule hex(int maxLength);
    static TextRule oneOf(const QString& characters, int maxLength);

    TextRule except(const QString& characters) const;
    TextRule inCapitals() const;
    TextRule withClipboardKeys(bool on = true) const;
    /// The limit counts characters only.
    TextRule withoutByteLimit() const;
    /// An insertion that does not fit is refused whole, for a text of which a part is worse than nothing.
    TextRule withoutShortening() const;
    /// The text is not selected when the user comes to the box, so that a stray key cannot replace it.
    TextRule withoutSelecting() const;

    struct Edit {
        QString text;
        int cursor = 0;
    };

    /// What becomes of an edit of the text `before`. An insertion with a refused character is refused whole;
    /// one that is too long is shortened. Deleting is always allowed, also in a text that is too long.
    std::optional<Edit> apply(const QString& before, const Edit& edit) const;

    int maxLength = 0; // in characters and, without the blanks around the text, in ANSI bytes; 0 = no limit
    QString allowed; // empty = every character
    QString refused;
    bool capitals = false;
    bool enterMovesOn = false;
    bool clipboardKeys = true;
    bool byteLimit = true;
    bool shortens = true;
    bool selects = true;
};

} // namespace radio

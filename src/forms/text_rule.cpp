/*
 * Judges an edit by comparing the text before it with the text after it, however the characters
 * got there. A TextRule is a plain value: the named starting points fill it in and the modifiers
 * return changed copies, so calls can be chained. apply() isolates the inserted part, checks its
 * characters, cuts it to the limit and joins the text again.
 */
#include "forms/text_rule.h"

#include "model/text.h"

namespace radio {

namespace {

TextRule filtered(const QString& characters, int maxLength)
{
    return {.maxLength = maxLength, .allowed = characters, .enterMovesOn = true, .clipboardKeys = false};
}

/// An edit as the text that it kept on either side and the text that it put between.
struct Insertion {
    QString head;
    QString inserted;
    QString tail;

    QString whole() const { return head + inserted + tail; }
};

// The tail is matched first and may not reach back past the cursor, which settles where a repeated
// character went. For "aa" turned into "aaa" with the cursor at 3, the tail is empty, the head is
// "aa" and the insertion is the last "a".
Insertion findInsertion(const QString& before, const TextRule::Edit& edit)
{
    const QString& after = edit.text;
    qsizetype tail = 0;
    const qsizetype longestTail = std::min(before.size(), after.size() - edit.cursor);
    while (tail < longestTail && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    qsizetype head = 0;
    while (head < std::min(before.size(), after.size()) - tail && before[head] == after[head])
        ++head;
    return {after.first(head), after.sliced(head, after.size() - head - tail), after.last(tail)};
}

void shorten(Insertion& insertion, int maxLength, bool inBytes)
{
    QString& inserted = insertion.inserted;
    // The length is negative when the kept text alone exceeds the limit; truncate() then empties
    // the insertion.
    inserted.truncate(maxLength - insertion.head.size() - insertion.tail.size());
    // Half a surrogate pair must not stay behind, and the bytes of the whole text are measured
    // again after each cut.
    while (!inserted.isEmpty() && (inserted.back().isHighSurrogate() ||
                                   (inBytes && IsStrTooLong(TrimToNull(insertion.whole()), maxLength))))
        inserted.chop(1);
}

} // namespace

TextRule TextRule::anyText(int maxLength)
{
    return {.maxLength = maxLength};
}

TextRule TextRule::ascii(int maxLength)
{
    QString printable;
    for (char16_t character = u' '; character <= u'~'; ++character)
        printable += character;
    return filtered(printable, maxLength);
}

TextRule TextRule::digits(int maxLength)
{
    return filtered("0123456789", maxLength);
}

TextRule TextRule::decimal(int maxLength)
{
    return filtered("0123456789.", maxLength);
}

TextRule TextRule::hex(int maxLength)
{
    return oneOf("0123456789ABCDEF", maxLength);
}

TextRule TextRule::oneOf(const QString& characters, int maxLength)
{
    // Small letters are raised before the check, so `characters` must list letters as capitals.
    return filtered(characters, maxLength).inCapitals();
}

TextRule TextRule::except(const QString& characters) const
{
    TextRule rule = *this;
    rule.refused += characters;
    return rule;
}

TextRule TextRule::inCapitals() const
{
    TextRule rule = *this;
    rule.capitals = true;
    return rule;
}

TextRule TextRule::withClipboardKeys(bool on) const
{
    TextRule rule = *this;
    rule.clipboardKeys = on;
    return rule;
}

TextRule TextRule::withoutByteLimit() const
{
    TextRule rule = *this;
    rule.byteLimit = false;
    return rule;
}

TextRule TextRule::withoutShortening() const
{
    TextRule rule = *this;
    rule.shortens = false;
    return rule;
}

TextRule TextRule::withoutSelecting() const
{
    TextRule rule = *this;
    rule.selects = false;
    return rule;
}

std::optional<TextRule::Edit> TextRule::apply(const QString& before, const Edit& edit) const
{
    Insertion insertion = findInsertion(before, edit);
    // Nothing new was put in, as when deleting, so no limit applies.
    if (insertion.inserted.isEmpty())
        return edit;
    for (QChar& character : insertion.inserted) {
        if (capitals && character >= u'a' && character <= u'z')
            character = character.toUpper();
        if (refused.contains(character) || (!allowed.isEmpty() && !allowed.contains(character)))
            return std::nullopt;
    }
    if (maxLength > 0)
        shorten(insertion, maxLength, byteLimit);
    // With maxLength 4, "45" pasted after "123" gives "1234"; with shortens off it is refused, as
    // 4 is less than 5.
    if (insertion.inserted.isEmpty() || (!shortens && insertion.whole().size() < edit.text.size()))
        return std::nullopt;
    return Edit{insertion.whole(), static_cast<int>(insertion.head.size() + insertion.inserted.size())};
}

} // namespace radio

/*
 * Builds lists of texts paired with int values and looks entries up in them. The builders for
 * captions, texts and number ranges end in choicesOf(), which asks a function for the text of each
 * value in turn. Lookups go by value and take the first match, so a value listed twice resolves to
 * its earlier entry.
 */
#include "forms/choices.h"

#include "model/choice_texts.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio {

Choices listOf(std::initializer_list<Caption> captions)
{
    return choicesOf(0, static_cast<int>(captions.size()) - 1,
                     [&](int position) { return std::data(captions)[position].text(); });
}

Choices numbered(const QStringList& texts)
{
    return choicesOf(0, static_cast<int>(texts.size()) - 1, [&](int position) { return texts[position]; });
}

Choices textRun(TextId first, int count)
{
    return numbered(consecutiveTexts(first, count));
}

Choices offOn()
{
    return listOf({Text::Off, Text::On});
}

Choices numbers(int first, int last, const NumberStyle& style)
{
    // The style changes the text, not the value: with times 5 and plus 10, the entry for 3 reads
    // 25 and stores 3.
    return choicesOf(first, last, [&](int value) -> QString {
        return formatFixed(value * style.times + style.plus, style.decimals) + style.unit.text();
    });
}

Choices choicesOf(int first, int last, const std::function<QString(int)>& text)
{
    Choices choices;
    // A range that ends before it starts gives an empty list; 5 to 2 would otherwise reserve -2.
    choices.reserve(std::max(last - first + 1, 0));
    for (int value = first; value <= last; ++value)
        choices.push_back({text(value), value});
    return choices;
}

Choices byPosition(Choices choices, int first)
{
    for (Choice& choice : choices)
        choice.value = first++;
    return choices;
}

Choices operator+(Choices choices, const Choices& more)
{
    choices.insert(choices.end(), more.begin(), more.end());
    return choices;
}

bool isListed(const Choices& choices, int value)
{
    return std::ranges::find(choices, value, &Choice::value) != choices.end();
}

int shownPosition(const Choices& choices, int value)
{
    if (choices.empty())
        return -1;
    const auto found = std::ranges::find(choices, value, &Choice::value);
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

QString shownText(const Choices& choices, int value)
{
    return choices.empty() ? QString() : choices[shownPosition(choices, value)].text;
}

void normalise(const IntValue& value, const Choices& choices)
{
    // The first test guards front(), which needs an entry.
    if (!choices.empty() && !isListed(choices, value.get()))
        value.set(choices.front().value);
}

} // namespace radio

#pragma once

#include "forms/caption.h"
#include "forms/values.h"
#include "model/pick_lists.h"

#include <functional>
#include <initializer_list>

// Ways to write the entries of a choice list.

namespace radio {

/// These texts, with the values 0, 1, 2 ...
Choices listOf(std::initializer_list<Caption> captions);

/// The same for texts that are at hand.
Choices numbered(const QStringList& texts);

/// `count` consecutive texts, with the values 0, 1, 2 ...
Choices textRun(TextId first, int count);

/// "Off" with 0 and "On" with 1.
Choices offOn();

/// How a value reads: (value * times + plus) with `decimals` decimals, then the unit.
struct NumberStyle {
    double times = 1;
    double plus = 0;
    int decimals = 0;
    Caption unit;
};

/// The values `first` to `last`. numbers(0, 7, {.plus = 1}) reads "1" to "8" and stores 0 to 7.
Choices numbers(int first, int last, const NumberStyle& style = {});

/// The values `first` to `last`, each with the text that the function gives it.
Choices choicesOf(int first, int last, const std::function<QString(int value)>& text);

/// The same texts with the values `first`, `first` + 1 ...
Choices byPosition(Choices choices, int first = 0);

/// One list after the other; the entries keep their values.
Choices operator+(Choices choices, const Choices& more);

bool isListed(const Choices& choices, int value);

/// The position of the entry with that value, else 0 for the first entry; -1 in an empty list.
int shownPosition(const Choices& choices, int value);

/// The text of the entry at shownPosition().
QString shownText(const Choices& choices, int value);

/// Replaces a value that no entry has by that of the first entry. An empty list changes nothing. A value that
/// only has to lie in a range is held there by keepWithin().
void normalise(const IntValue& value, const Choices& choices);

/// Replaces a value outside `first` to `last` by `otherwise`.
template <typename Value>
void keepWithin(Value& value, int first, int last, int otherwise)
{
    if (value < first || value > last)
        value = static_cast<Value>(otherwise);
}

/// What a field takes as its list: fixed entries, texts in braces as for listOf(), or a function that is
/// asked again after every change in the form.
struct Entries {
    Entries(Choices choices) : fixed(std::move(choices)) {}
    Entries(std::initializer_list<Caption> captions) : fixed(listOf(captions)) {}

    template <std::invocable Source>
    Entries(Source function) : source(std::move(function))
    {
    }

    Choices fixed;
    std::function<Choices()> source;
};

} // namespace radio

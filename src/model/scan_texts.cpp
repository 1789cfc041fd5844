/*
 * Builds two lists of display texts in which each position is the stored setting value, so
 * reordering entries would relabel existing data.
 */
#include "model/scan_texts.h"

#include "model/text_ids.h"

namespace radio {
namespace {

constexpr TextId FirstRevertWord = T(2432, "Type 1");

QString priority(int number)
{
    return GetLangText(Text::ScanPriority) + QString::number(number);
}

} // namespace

QStringList scanPriorityTexts()
{
    return {GetLangText(Text::NoPriorityChannel), priority(1), priority(2),
            priority(1) + " + " + priority(2)};
}

QStringList scanRevertTexts()
{
    // Counts on from the id 2432, so word(2) takes text 2434.
    const auto word = [](int position) { return GetLangText(FirstRevertWord + position); };
    const QString addition = " + " + word(1);
    return {word(0), word(0) + addition,     priority(1),           priority(2), word(2),
            word(3), priority(1) + addition, priority(2) + addition};
}

} // namespace radio

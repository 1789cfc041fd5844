/*
 * Brings 5-tone records into the ranges the dialog can show, commits typed codes to the encode and
 * decode lists, and builds the text of the tone table. Whether an entry is in use follows from its
 * code: committing an empty one frees it. Repairs come before editing, and finishEncodeCodes()
 * runs once more over the whole encode list before it is stored.
 */
#include "signalling/five_tone_rules.h"

#include "forms/choices.h"
#include "model/code_texts.h"
#include "model/five_tone_standards.h"
#include "model/table.h"
#include "model/text_ids.h"
#include "platform/numbers.h"
#include "signalling/common_rules.h"

#include <QStringList>

namespace radio {

namespace {

constexpr TextId FrequencyTitle = T(60085, "Frequency", TextId::Option);
constexpr TextId ToneLengthTitle = T(60086, "Tone Length", TextId::Option);
constexpr TextId GroupToneTitle = T(60087, "Group Tone", TextId::Option);
constexpr TextId RepeatToneTitle = T(60088, "Repeat Tone", TextId::Option);

/// An encode code of this length or less that was not edited gets no repeat tone.
constexpr int LongestUnmarkedCode = 2;

void repairToneLength(std::uint8_t& length)
{
    keepWithin(length, MinToneLength, MaxToneLength, DefaultToneLength);
}

void repairCode(Tone5InfoData& code)
{
    // A count outside the field's capacity becomes 0, which makes the code read as empty.
    keepWithin(code.ToneCount, 0, code.Tones.capacity, 0);
    keepWithin(code.ToneSet, 0, UserToneSet, 0);
    repairToneLength(code.ToneLong);
}

/// In Hz with one decimal, and without a zero before the point.
QString userToneText(int tenthsOfHz)
{
    // 5 gives "0.5" and then ".5". The limit of 10 matters because "0." also occurs in larger
    // values: "1060.5" would turn into "106.5".
    QString text = formatFixed(tenthsOfHz / 10.0, 1);
    return std::abs(tenthsOfHz) < 10 ? text.replace("0.", ".") : text;
}

} // namespace

void repairTone5Data(Tone5Data& settings)
{
    repairToneLength(settings.UncodeToneLong);
    keepWithin(settings.Beep, 0, 1, 0);
    repairCode(settings.InfoStart);
    repairCode(settings.InfoEnd);
    for (Tone5InfoData& entry : settings.Info) {
        repairCode(entry);
        // A code typed into a free row later starts with the first standard and the default tone
        // length, not with leftovers.
        if (!isUsed(entry)) {
            entry.ToneSet = 0;
            entry.ToneLong = DefaultToneLength;
            entry.ToneShow.clear();
        }
    }
}

void Commit5ToneEdit(Tone5InfoData& entry, QStringView text)
{
    setFiveToneCodeText(entry, InsertRepeatTone(text));
    // Clearing the code frees the entry but keeps its standard, tone length and name.
    entry.Valid = entry.ToneCount > 0;
}

void finishEncodeCodes(Tone5Data& settings)
{
    for (Tone5InfoData& entry : settings.Info) {
        const bool isShown = isUsed(entry) && entry.ToneCount > 0;
        // An entry that is not shown keeps its raw tones, and its count is worked out again from
        // them.
        const QString code = isShown ? fiveToneCodeText(entry) : entry.Tones.text();
        // A code of two characters stays as it is; one of three or more gets its repeat tones.
        setFiveToneCodeText(entry, code.size() > LongestUnmarkedCode ? InsertRepeatTone(code) : code);
        entry.ToneShow = entry.ToneShow.view(); // the radio gets the padding too, so it is made blanks
    }
}

void commitDecodeCode(Tone5DecodeData& entry, QStringView text)
{
    // A code from the radio may have more leading zeros than a typed one keeps.
    if (isUsed(entry) && entry.UncodeTones == text)
        return;
    const QString code = Format_DecodeCode(text);
    if (code.isEmpty()) {
        // Only the flag is cleared; the old code stays in the record, so readers must check
        // isUsed() first.
        entry.Valid = 0;
        return;
    }
    // A row coming into use gets fresh defaults, while editing a used row keeps its standard and
    // length. The test must come before Valid is set.
    if (!isUsed(entry)) {
        entry.UncodeToneSet = 0;
        entry.UncodeToneLong = DefaultToneLength;
    }
    entry.Valid = 1;
    entry.UncodeTones = QString(code + QChar());
}

QString Show_5ToneStdTable(int standard, const Tone5Data& settings)
{
    // The value is used as an index below, so it must be in range first. The user tone set itself
    // is never looked up among the built-in standards; its frequencies come from the settings.
    keepWithin(standard, 0, UserToneSet, UserToneSet);
    QStringList lines{Get_5ToneStdName(standard), GetLangText(FrequencyTitle) + "(Hz)"};
    for (int digit = 0; digit < std::ssize(settings.DefineTS); ++digit) {
        const QString frequency = standard == UserToneSet ? userToneText(settings.DefineTS[digit])
                                                          : FiveToneStandards[standard].frequencies[digit];
        lines << LongToHexStr(digit, 1) + u' ' + frequency;
    }
    lines << GetLangText(ToneLengthTitle) + "(ms) " + QString::number(Get_5ToneStdTime(standard))
          << GetLangText(GroupToneTitle) + " A" << GetLangText(RepeatToneTitle) + " E";
    return lines.join(u'\n');
}

} // namespace radio

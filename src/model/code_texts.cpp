/*
 * Converts signalling codes character by character, so their length never changes.
 */
#include "model/code_texts.h"

#include <algorithm>

namespace radio {
namespace {

constexpr QChar RepeatTone = u'E';
constexpr qsizetype MarkedDigitsOfE1Code = 8;

} // namespace

QString DTMFCodeToText(QStringView code)
{
    return code.toString().replace(u'E', u'*').replace(u'F', u'#');
}

QString DTMFTextToCode(QStringView text)
{
    return text.toString().replace(u'*', u'E').replace(u'#', u'F');
}

// Each digit is compared with the result so far, not with the input, so a run alternates: "11123"
// becomes "1E123", where the third 1 follows an E and stays.
QString InsertRepeatTone(QStringView code)
{
    const qsizetype marked =
        code.startsWith(u"E1") ? std::min(code.size(), MarkedDigitsOfE1Code) : code.size();
    QString result = code.toString();
    for (qsizetype i = 1; i < marked; ++i) {
        if (result.at(i) == result.at(i - 1))
            result[i] = RepeatTone;
    }
    return result;
}

} // namespace radio

#include "model/code_texts.h"

namespace radio {
namespace {

constexpr QChar RepeatTone = u'E';
constexpr QStringView SelfIDPlaceholder = u"SelfID";
constexpr int OwnIDLength = 5;

/// `keeps(position)` exempts 1-based positions.
QString withRepeatTones(QStringView code, auto keeps)
{
    QString result = code.toString();
    for (qsizetype i = 1; i < result.size(); ++i) {
        if (!keeps(i + 1) && result.at(i) == result.at(i - 1))
            result[i] = RepeatTone;
    }
    return result;
}

} // namespace

QString DTMFCodeToText(QStringView code)
{
    return code.toString().replace(u'E', u'*').replace(u'F', u'#');
}

QString DTMFTextToCode(QStringView text)
{
    return text.toString().replace(u'*', u'E').replace(u'#', u'F');
}

QString InsertRepeatTone(QStringView code)
{
    return withRepeatTones(code,
                           [code](qsizetype position) { return position > 8 && code.startsWith(u"E1"); });
}

QString fittedTones(QStringView code, int count)
{
    return code.toString().leftJustified(count, RepeatTone, true);
}

QString ExpandRepeatTone(QStringView code, int count)
{
    QString result = code.toString();
    for (qsizetype i = 1; i < result.size(); ++i) {
        if (result.at(i) == RepeatTone)
            result[i] = result.at(i - 1);
    }
    return result.right(count);
}

bool IsSelfIDCode(QStringView code, QStringView ownID)
{
    if (ownID != SelfIDPlaceholder && ownID.size() != OwnIDLength)
        return false;
    switch (code.size()) {
    case 10:
        return ExpandRepeatTone(code, OwnIDLength) == ownID;
    case 11:
        return code.endsWith(SelfIDPlaceholder) || code.last(OwnIDLength) == ownID ||
               code.last(OwnIDLength) == InsertRepeatTone(ownID);
    case 12:
        return code.endsWith(SelfIDPlaceholder);
    default:
        return false;
    }
}

QString EncodeRepeatTone(QStringView code, QStringView ownID)
{
    if (!IsSelfIDCode(code, ownID))
        return InsertRepeatTone(code);
    return withRepeatTones(code, [](qsizetype position) { return position == 6 || position == 7; });
}

} // namespace radio

/*
 * Reads digits as a number and pads it again, so "00012" becomes "012" and "7" becomes "007".
 */
#include "signalling/common_rules.h"

#include "model/text.h"
#include "platform/numbers.h"

namespace radio {

QString Format_DecodeCode(QStringView text)
{
    constexpr int FewestDigits = 3;
    const QStringView code = RTrimToNull(text);
    return isDigits(code) ? formatPadded(code.toLongLong(), FewestDigits) : QString();
}

} // namespace radio

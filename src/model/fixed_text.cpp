/*
 * Finds the cut by looking only at the two code units on either side of the limit.
 */
#include "model/fixed_text.h"

namespace radio {

qsizetype wholeCharacters(QStringView text, qsizetype maxUnits)
{
    if (text.size() <= maxUnits)
        return text.size();
    return maxUnits > 0 && text[maxUnits - 1].isHighSurrogate() && text[maxUnits].isLowSurrogate()
               ? maxUnits - 1
               : maxUnits;
}

} // namespace radio

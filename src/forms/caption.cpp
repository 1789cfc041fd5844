/*
 * Strips shortcut marks and "…" from menu texts: "Open(&O)…" becomes "Open".
 */
#include "forms/caption.h"

#include <QRegularExpression>

namespace radio {

QString withoutMenuMarks(QString entry)
{
    static const QRegularExpression marks(R"(\(&.\)|&|…)");
    return entry.remove(marks);
}

} // namespace radio

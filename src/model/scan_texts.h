#pragma once

#include "platform/language.h"

#include <QStringList>

namespace radio {

namespace Text {

inline constexpr TextId ScanPriority = T(2403, "Priority");

} // namespace Text

/// The texts of ScanSetData::Scn_PriorityCh and Scn_RevertCh, by value.
QStringList scanPriorityTexts();
QStringList scanRevertTexts();

} // namespace radio

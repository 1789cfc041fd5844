#pragma once

#include "model/data_set.h"

namespace radio::datafile {

/// Whether two data sets are alike for the user: they may differ in reserved fields, in what emptied rows
/// left behind and in working values that no file stores.
bool isSameData(const DataSet& one, const DataSet& other);

} // namespace radio::datafile

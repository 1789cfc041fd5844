#pragma once

#include "model/data_set.h"

#include <vector>

namespace radio {

/// The rows of the used contacts that have a name, by the character codes of their names. Equal names come in
/// the order in which an exchange sort leaves them.
std::vector<int> contactsByName(const DataSet& data);

} // namespace radio

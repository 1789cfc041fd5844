#pragma once

#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/program_settings.h"
#include "platform/language.h"

#include <functional>
#include <optional>
#include <vector>

namespace radio {

struct GridColumn {
    TextId title;
    int width; // in digits; a longer title widens the column
    std::function<QString(const DataSet&, int row)> cell;
    std::optional<ContactField> shownWith; // for a column that ExtendedFlags switches
};

/// What the grid of one list shows.
struct GridDescription {
    QString helpKey;
    TextId rowLabelTitle;
    std::vector<GridColumn> columns;
};

GridDescription describeGrid(ListKind kind);

} // namespace radio

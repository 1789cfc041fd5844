#pragma once

#include "csv/reference_names.h"

namespace radio::csv {

/// What the references of an import run are linked from.
struct RelinkSource {
    const DataSet& before; // the data as it was before the run
    const ImportRefs& refs; // from the files for the imported lists, noted from `before` for the others
    CsvListKinds imported;
    bool SameName;
};

/// Turns names back into rows, for the references that an imported list holds or that point into one. A name
/// that is no longer found takes its fallback, and a list that keeps no member becomes empty. Gives a
/// paragraph for each list that refers, naming each name that was not followed and what became of it.
QStringList Relink_ListRefs(DataSet& data, const RelinkSource& source);

} // namespace radio::csv

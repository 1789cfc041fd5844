#pragma once

#include "datafile/stream.h"
#include "model/data_set.h"
#include "model/progress.h"

#include <optional>

// The data files from before the versioned stream: a head record, then the tables as fixed records, either
// complete or counted. They are read and never written.

namespace radio::datafile {

/// The channel record of a counted file. Nothing in the file says which it holds.
enum class ChannelLayout { Current, Older };

struct OlderFile {
    DataSet data;
    int shortContactBlocks = 0; // packed lists that ended before their count; the rest of the file is sound
    std::vector<ChangedValue> changes; // what the data set keeps otherwise than the file holds it
    /// Why the file was refused, for the line below the file error: a value that the stream of a data file
    /// cannot hold as it stands, or damage that the reader can name. Then `data` is incomplete.
    std::optional<QString> refusal;
};

/// The data set in a file of this model; nothing when the file is damaged in a way that names nothing, and
/// one with `refusal` when it is refused with a reason. What the file lacks comes from `data`. `progress`
/// may be null.
std::optional<OlderFile> LoadOldFile(QByteArrayView file, ChannelLayout channels, DataSet data,
                                     Progress* progress);

} // namespace radio::datafile

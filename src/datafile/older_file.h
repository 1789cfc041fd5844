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
    std::vector<ChangedValue> changes; // texts that the data set keeps otherwise than the file holds them
    std::optional<UnfitValue> unfit; // a value that a data file cannot hold so; then `data` is incomplete
};

/// The data set in a file of this model; nothing when the file is damaged, and one with `unfit` when it holds
/// a value that the stream of a data file cannot hold as it stands. What the file lacks comes from `data`.
/// `progress` may be null.
std::optional<OlderFile> LoadOldFile(QByteArrayView file, ChannelLayout channels, DataSet data,
                                     Progress* progress);

} // namespace radio::datafile

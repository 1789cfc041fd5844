#pragma once

#include "datafile/packed_contacts.h"
#include "datafile/stream.h"
#include "model/data_set.h"

#include <optional>
#include <vector>

// A whole data set as the stream inside a versioned data file.

namespace radio::datafile {

/// The largest radius of a position-triggered zone that a file can hold, in metres.
inline constexpr int MaxStoredRadius = 65535;

struct WrittenStream {
    QByteArray bytes;
    ContactLosses contactLosses;
    int alteredTexts = 0;
    std::vector<int> limitedRadiusRows;
    std::optional<UnfitValue> unfit; // then nothing was written
    std::vector<ChangedValue> changes; // one-byte fields stored modulo 256
};

struct ReadStream {
    std::optional<DataSet> data; // nothing when the stream is damaged or holds a value that its field cannot
    std::optional<UnfitValue> unfit; // the first such value
    std::vector<ChangedValue> changes; // what the data set keeps otherwise than the stream holds it
};

/// The stream of the current version, unless a value does not fit its field.
WrittenStream Set_FileData_Ver(DataSet data);

/// The data set in a stream. What the stream lacks comes from `data`.
ReadStream Get_FileData_Ver(QByteArrayView stream, int version, DataSet data);

} // namespace radio::datafile

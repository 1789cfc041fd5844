#pragma once

#include "datafile/packed_contacts.h"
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
};

/// The stream of the current version; nothing when a value does not fit its field.
std::optional<WrittenStream> Set_FileData_Ver(DataSet data);

/// The data set in a stream; nothing when the stream is damaged. What the stream lacks comes from `data`.
std::optional<DataSet> Get_FileData_Ver(QByteArrayView stream, int version, DataSet data);

} // namespace radio::datafile

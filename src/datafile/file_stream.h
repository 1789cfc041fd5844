#pragma once

#include "datafile/packed_contacts.h"
#include "datafile/stream.h"
#include "model/data_set.h"

#include <optional>
#include <vector>

// A whole data set as the stream inside a versioned data file.

namespace radio::datafile {

/// The largest values that a file can hold of three fields that a radio may hold larger. A save stores a
/// larger one as these and says so.
inline constexpr int MaxStoredRadius = 65535; // metres, of a position-triggered zone
inline constexpr int MaxStoredToneTime = 65535; // ms, of a prompt tone
inline constexpr double MaxStoredOffset = 167.77215; // MHz, of an auto-repeater offset

/// A prompt tone: its set (0 talk permit, 1 idle channel, 2 call reset) and its place in the set.
struct PromptTone {
    int set = 0;
    int tone = 0;

    bool operator==(const PromptTone&) const = default;
};

struct WrittenStream {
    QByteArray bytes;
    ContactLosses contactLosses;
    std::vector<int> limitedRadiusRows;
    std::vector<PromptTone> limitedToneTimes;
    std::vector<int> limitedOffsetRows;
    std::vector<int> emptyGroupListRows; // left out, having no member
    std::optional<UnfitValue> unfit; // then nothing was written
    std::optional<UnfitValue> damage; // StreamWriter::damage()
    std::vector<ChangedValue> changes; // StreamWriter::changes()
};

struct ReadStream {
    std::optional<DataSet> data; // nothing when the stream is damaged or holds a value that its field cannot
    std::optional<UnfitValue> unfit; // the first such value
    std::optional<QString> damage; // why the stream is damaged: what is at fault and where
    std::vector<ChangedValue> changes; // what the data set keeps otherwise than the stream holds it
};

/// The stream of the current version, unless a value does not fit its field.
WrittenStream Set_FileData_Ver(DataSet data);

/// The data set in the stream of a data file. What the stream lacks comes from `data`.
ReadStream Get_FileData_Ver(QByteArrayView stream, int version, DataSet data);

} // namespace radio::datafile

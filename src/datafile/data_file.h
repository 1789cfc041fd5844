#pragma once

#include "datafile/stream.h"
#include "model/messenger.h"
#include "model/progress.h"
#include "model/workspace.h"

#include <functional>
#include <optional>
#include <vector>

// New, Open and Save. Each tells the user how it went, and one that fails changes nothing.

namespace radio {

struct OpenOptions {
    bool quiet = false; // leaves out the success message
    Progress* progress = nullptr; // only counted fixed-record files report any
    /// After an open whose notes name one-byte values that the data set keeps otherwise: a paragraph for the
    /// notes on those of their places that a radio cannot store either, or nothing.
    std::function<QString(const DataSet& data, const std::vector<FieldPlace>& places)> radioRefusals;
};

/// Opens a data file of any layout. On success `path` is the workspace's file name.
bool Load_File_Ver(Workspace& workspace, const QString& path, Messenger& messenger,
                   const OpenOptions& options = {});

/// Saves the live data. When the file was written, `path` is the workspace's file name.
bool SaveFile(Workspace& workspace, const QString& path, Messenger& messenger);

/// Starts a new data set, in the current band unless another is given, from that band's template if the
/// program folder has one.
void NewFile(Workspace& workspace, Messenger& messenger, std::optional<int> bandIndex = std::nullopt);

/// Whether the user changed anything since the data was created, opened, saved or read from the radio.
bool CheckDataChanged(const Workspace& workspace);

/// Whether a path has the extension "rdt", in either case.
bool isRdtPath(const QString& path);

} // namespace radio

#pragma once

#include "forms/caption.h"

#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace radio {

struct FileType {
    Caption description;
    QStringList extensions; // without the dot; they match in either case. None = every file.
};

struct FileRequest {
    Caption title; // empty = the usual one
    std::vector<FileType> types;
    QString start; // a folder, or a file to propose
    bool asksToReplace = true; // false for a caller that asks in its own words
};

/// The path of an existing file; nothing when the user cancels.
std::optional<QString> askOpenPath(QWidget* parent, const FileRequest& request);

/// The path to write to; nothing when the user cancels. A name without an extension gets the first one of the
/// chosen type, and the user has agreed to replace a file that is there.
std::optional<QString> askSavePath(QWidget* parent, const FileRequest& request);

} // namespace radio

#pragma once

#include "model/head_record.h"

#include <optional>

// The radio models whose data files share one frame and one head. Only this model's files can be loaded.

namespace radio {

/// The number in the oldest version text of a stream, "V1231", and in that of this program's files.
inline constexpr int FirstFileVersion = 1231;
inline constexpr int CurrentFileVersion = 1261;

enum class FileModel { Own, FirstSibling, Predecessor, SecondSibling };

/// The model that a file's head names; nothing for an unknown model code or model version.
std::optional<FileModel> CheckFileModel(const FileHead& head);

/// The message that refuses a stream whose version text the model does not know; nothing for one that it
/// knows.
std::optional<QString> versionRefusal(FileModel model, QStringView versionText);

/// The message that refuses a file of another model.
QString otherModelRefusal(FileModel model);

/// 1261 as "V1261".
QString fileVersionText(int version);

} // namespace radio

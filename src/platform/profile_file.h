#pragma once

#include "platform/files.h"

#include <QHash>
#include <QString>

#include <optional>

namespace radio {

/// The text of a language, help or settings file: UTF-8 after a byte-order mark, else ANSI.
QString decodeTextFile(QByteArrayView bytes);

/// An INI file under the rules of Windows profile files, which are not those of QSettings: names match in
/// either case, the first of two equal keys counts, a value loses the blanks and one pair of quotes around
/// it, nothing is escaped, and only a line that starts with ";" is a comment.
class ProfileFile {
public:
    ProfileFile() = default;

    /// Reads the file; one that cannot be read has no values.
    explicit ProfileFile(const QString& path);

    std::optional<QString> value(QStringView section, QStringView key) const;

    /// Changes or adds one value and keeps every other line. The file is created when it is missing.
    static WriteResult write(const QString& path, const QString& section, const QString& key,
                             const QString& value);

private:
    QHash<std::pair<QString, QString>, QString> m_values; // by section and key, both case-folded
};

} // namespace radio

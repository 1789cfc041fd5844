#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace radio {

/// The bytes of a regular file, at most `limit` of them; nothing when it cannot be read.
std::optional<QByteArray> readFile(const QString& path, std::optional<qint64> limit = std::nullopt);

struct [[nodiscard]] WriteResult {
    bool written = false;
    QString reason; // the system's, when the file was not written

    explicit operator bool() const { return written; }
};

/// Replaces a file whole: after a failure the old file is as it was.
WriteResult replaceFile(const QString& path, QByteArrayView content);

/// The same for content that is produced piece by piece. `write` returns false to give up; it need not check
/// its own writes.
WriteResult replaceFileWith(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace radio

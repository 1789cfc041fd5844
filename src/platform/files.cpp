#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace radio {

std::optional<QByteArray> readFile(const QString& path, std::optional<qint64> limit)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = limit ? file.read(std::min(*limit, file.size())) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

WriteResult replaceFile(const QString& path, QByteArrayView content)
{
    return replaceFileWith(path, [content](QIODevice& file) {
        return file.write(content.data(), content.size()) == content.size();
    });
}

WriteResult replaceFileWith(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    // QSaveFile commits even when the last buffered bytes could not be written, so they are flushed first.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit())
        return {.written = true};
    return {.written = false, .reason = file.errorString()};
}

} // namespace radio

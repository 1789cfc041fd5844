#include "platform/files.h"

#include "platform/language.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace radio {
namespace {

constexpr TextId DiskFull = T(111106, "The disk is full: the system stored fewer bytes than were written.");

/// A QSaveFile that notices a write which stored fewer bytes than it was given. The system sets no error for
/// such a write, so QSaveFile would commit the shorter file or give no reason.
class CheckedSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

    /// Whether a write stored fewer bytes than it was given, now or while the buffer was flushed.
    bool wroteShort() const
    {
        // Only a short write fails without the system's reason.
        return m_wroteShort || (error() == WriteError && errorString() == QFile().errorString());
    }

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 written = QSaveFile::writeData(data, size);
        m_wroteShort = m_wroteShort || (written >= 0 && written < size);
        return written;
    }

private:
    bool m_wroteShort = false;
};

} // namespace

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
    CheckedSaveFile file(path);
    // QSaveFile commits even when the last buffered bytes could not be written, so they are flushed first.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && !file.wroteShort() && file.commit())
        return {.written = true};
    return {.written = false, .reason = file.wroteShort() ? GetLangText(DiskFull) : file.errorString()};
}

} // namespace radio

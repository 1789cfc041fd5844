#include "platform/profile_file.h"

#include "platform/code_page.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace radio {
namespace {

constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

QStringList readLines(const QString& path)
{
    QStringList lines = decodeTextFile(readFile(path).value_or(QByteArray())).remove(u'\r').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString folded(QStringView name)
{
    return name.trimmed().toString().toCaseFolded();
}

std::optional<QString> sectionOf(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    return folded(line.sliced(1).left(line.indexOf(u']') - 1));
}

std::optional<QString> keyOf(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0 || line.trimmed().startsWith(u';'))
        return std::nullopt;
    return folded(line.first(equals));
}

QString valueOf(QStringView line)
{
    const QStringView value = line.sliced(line.indexOf(u'=') + 1).trimmed();
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == u'"' || value.front() == u'\'');
    return (quoted ? value.sliced(1, value.size() - 2) : value).toString();
}

void setLine(QStringList& lines, const QString& section, const QString& key, const QString& line)
{
    const auto header =
        std::ranges::find_if(lines, [&](const QString& text) { return sectionOf(text) == folded(section); });
    if (header == lines.end()) {
        lines << u'[' + section + u']' << line;
        return;
    }
    auto position = std::next(header);
    for (; position != lines.end() && !sectionOf(*position); ++position) {
        if (keyOf(*position) == folded(key)) {
            *position = line;
            return;
        }
    }
    lines.insert(position, line);
}

} // namespace

QString decodeTextFile(QByteArrayView bytes)
{
    if (bytes.startsWith(ByteOrderMark))
        return QString::fromUtf8(bytes.sliced(ByteOrderMark.size()));
    return ansiCodePage().decode(bytes);
}

ProfileFile::ProfileFile(const QString& path)
{
    QString section;
    for (const QString& line : readLines(path)) {
        if (const auto name = sectionOf(line))
            section = *name;
        else if (const auto key = keyOf(line); key && !m_values.contains({section, *key}))
            m_values.insert({section, *key}, valueOf(line));
    }
}

std::optional<QString> ProfileFile::value(QStringView section, QStringView key) const
{
    const auto found = m_values.constFind({folded(section), folded(key)});
    return found == m_values.cend() ? std::nullopt : std::optional(*found);
}

WriteResult ProfileFile::write(const QString& path, const QString& section, const QString& key,
                               const QString& value)
{
    QStringList lines = readLines(path);
    setLine(lines, section, key, key + u'=' + QString(value).remove(u'\r').remove(u'\n'));
    QFileInfo(path).dir().mkpath(".");
    // Written as UTF-8, so that a value can name any path.
    return replaceFile(path, ByteOrderMark.toByteArray() + (lines.join("\r\n") + "\r\n").toUtf8());
}

} // namespace radio

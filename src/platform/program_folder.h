#pragma once

#include <QDir>
#include <QString>

namespace radio {

/// The folder of the executable, beside which the program keeps its language, help and settings files.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& path) : m_path(QDir(path).absolutePath()) {}

    const QString& path() const { return m_path; }

    /// The path of a file or folder below it, such as "language/english.ini".
    QString file(const QString& name) const { return QDir(m_path).filePath(name); }

private:
    QString m_path;
};

} // namespace radio

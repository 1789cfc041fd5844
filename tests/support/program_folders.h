#pragma once

#include "platform/program_folder.h"

#include <QTemporaryDir>

namespace radio::test {

/// The program folder that the build assembled. Tests only read it.
ProgramFolder builtProgramFolder();

/// A program folder as it is shipped, without the executable, that is removed with this object.
class TempProgramFolder {
public:
    TempProgramFolder();

    operator ProgramFolder() const { return ProgramFolder(m_directory.path()); }

    QString file(const QString& name) const { return m_directory.filePath(name); }

    /// Writes a file below the folder and returns its path.
    QString write(const QString& name, const QByteArray& content) const;

    /// Empty for a file that is missing.
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_directory;
};

} // namespace radio::test

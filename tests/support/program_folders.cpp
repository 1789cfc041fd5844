/*
 * Locates the program folder that the build assembled and copies its shipped files into a
 * disposable one, where a test can change them freely.
 */
#include "support/program_folders.h"

#include "platform/files.h"

#include <QFileInfo>

namespace radio::test {

ProgramFolder builtProgramFolder()
{
    return ProgramFolder(RADIO_PROGRAM_FOLDER);
}

TempProgramFolder::TempProgramFolder()
{
    // What a run of the built program left there, its settings above all, is not taken along.
    QStringList shipped{"CountryData.ini", "language/english.ini", "language/chinese.ini",
                        "language/Tchinese.ini"};
    for (const QString& help : QDir(builtProgramFolder().file("Help")).entryList(QDir::Files))
        shipped << "Help/" + help;
    // A file that cannot be read from the built folder becomes an empty one in the copy.
    for (const QString& name : shipped)
        write(name, readFile(builtProgramFolder().file(name)).value_or(QByteArray()));
}

QString TempProgramFolder::write(const QString& name, const QByteArray& content) const
{
    // QFile creates a file but not its folders, so "language" and "Help" must exist before open().
    QFileInfo(file(name)).dir().mkpath(".");
    QFile out(file(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(file(name)));
    return file(name);
}

QByteArray TempProgramFolder::read(const QString& name) const
{
    return readFile(file(name)).value_or(QByteArray());
}

} // namespace radio::test

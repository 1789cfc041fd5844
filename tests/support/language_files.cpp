/*
 * Splits a shipped language file into entries of key and text, each tagged with the section
 * heading last seen above it.
 */
#include "support/language_files.h"

#include "platform/profile_file.h"
#include "support/program_folders.h"

namespace radio::test {

std::vector<LanguageLine> languageLines(Language language)
{
    const QString path = builtProgramFolder().file("language/" + LangFile(language));
    std::vector<LanguageLine> lines;
    QString section;
    // A file that cannot be read throws here, at value(), instead of giving an empty list.
    for (const QString& line : decodeTextFile(readFile(path).value()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            section = line.sliced(1).section(u']', 0, 0);
        else if (!line.startsWith(u';'))
            lines.push_back({section, line.section(u'=', 0, 0), line.section(u'=', 1)});
    }
    return lines;
}

} // namespace radio::test

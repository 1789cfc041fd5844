#pragma once

#include "platform/language.h"

#include <QString>

#include <vector>

namespace radio::test {

/// A line of a language file that is neither a section's name nor a comment.
struct LanguageLine {
    QString section; // such as "OTHER"
    QString key; // what stands before "=", or the whole line where it has none
    QString text; // what follows "=", as it stands
};

/// The lines of a language's file in the program folder that the build assembled, in their order.
std::vector<LanguageLine> languageLines(Language language);

} // namespace radio::test

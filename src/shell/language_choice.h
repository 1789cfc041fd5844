#pragma once

#include "model/program_settings.h"
#include "platform/language.h"

namespace radio {

/// The language of a run, from the system's locale identifier and the edition.
Language startLanguage(const QString& sysLCID, Edition edition);

/// Switches the program's texts, the font that they name, and the texts of Qt's own windows and menus.
void useLanguage(const ProgramFolder& folder, Language language);

} // namespace radio

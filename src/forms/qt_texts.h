#pragma once

namespace radio {

/// Makes Qt's own texts, in file dialogs and the menus of text boxes, follow the language in use. They stay
/// English where Qt's translations are not installed.
void translateQtTexts();

} // namespace radio

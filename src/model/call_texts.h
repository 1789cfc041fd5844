#pragma once

#include <QStringList>

// The words for the settings of quick calls, hot keys and signalling, which dialogs and CSV files must agree
// on. Each list holds the text of a stored value at that value's position.

namespace radio {

QStringList quickCallKindTexts();

QStringList hotKeyKindTexts();
QStringList hotKeyMenuTexts();
QStringList hotKeyCallModeTexts();
QStringList hotKeyCallKindTexts();

/// What the radio answers to a DTMF call, and to a 2-tone or 5-tone call.
QStringList dtmfAnswerTexts();
QStringList decodeResponseTexts();

} // namespace radio

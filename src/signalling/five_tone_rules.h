#pragma once

#include "model/code_texts.h"
#include "model/signalling_records.h"

// The rules of the 5-tone dialog's codes and lists that need no widgets.

namespace radio {

/// A code as the radio sends it.
QString fiveToneCodeText(const auto& code)
{
    const int count = std::min<int>(code.ToneCount, code.Tones.capacity);
    return fittedTones(TrimToNull(code.Tones.raw()), count);
}

void setFiveToneCodeText(auto& code, QStringView text)
{
    code.Tones = text;
    code.ToneCount = static_cast<std::uint8_t>(TrimToNull(code.Tones.raw()).size());
}

/// Makes the working copy what the dialog shows, wherever that is not simply the first entry of a list.
void repairTone5Data(Tone5Data& settings);

/// Stores a typed encode code with its repeat tones. An empty one frees the entry.
void Commit5ToneEdit(Tone5InfoData& entry, QStringView text);

/// Gives the encode codes the form in which they are stored, also those that were not edited.
void finishEncodeCodes(Tone5Data& settings);

/// Stores a typed decode code. Anything but digits frees the entry, and an unchanged text changes nothing.
void commitDecodeCode(Tone5DecodeData& entry, QStringView text);

/// The lines of the information panel. Any code but that of a built-in standard gives the user tone set.
QString Show_5ToneStdTable(int standard, const Tone5Data& settings);

} // namespace radio

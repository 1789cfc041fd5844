#pragma once

#include "model/pick_lists.h"
#include "platform/language.h"

#include <array>

namespace radio {

/// One way to press one programmable key.
struct KeyPress {
    const char* name;
    bool isSideKey; // PF1 to PF3, as against P1 and P2
    bool isLong;
};

/// In the order of OptionData::PF.
inline constexpr std::array<KeyPress, 10> KeyPresses{{
    {"PF1_S", true, false},
    {"PF2_S", true, false},
    {"PF3_S", true, false},
    {"P1_S", false, false},
    {"P2_S", false, false},
    {"PF1_L", true, true},
    {"PF2_L", true, true},
    {"PF3_L", true, true},
    {"P1_L", false, true},
    {"P2_L", false, true},
}};

/// The name of function 1 to 57, or of 0 for no function.
TextId GetKeyFunLangID(int function);

/// The functions that the radio allows on a press, by their numbers.
Choices keyFunctions(const KeyPress& press);

/// Shows the quick help of the function with that English name; any other name changes nothing.
void ShowKeyFunHelp(const QString& name);

} // namespace radio

#pragma once

#include "model/signalling_records.h"

#include <optional>
#include <vector>

// The rules of the sixteen 5-tone information codes.

namespace radio {

/// What a function, the CodeType of an information code, allows.
struct InfoFunction {
    int responses; // how many of the decode responses it offers
    bool responseIsFree;
    std::optional<int> response; // what choosing the function sets
    bool hasName;
};

inline constexpr int InfoFunctionCount = 7;

/// That of function 0 for an unknown one.
const InfoFunction& infoFunction(const Tone5InfoCodeData& slot);

/// Sets the response and the name to go with a function that was just chosen.
void applyInfoFunction(Tone5InfoCodeData& slot);

/// Makes a slot what its fields can show. A response that the function would not set stays.
void repairInfoCode(Tone5InfoCodeData& slot);

enum class InfoCodeFault {
    /// A kill, stun or wake-up code is the own ID.
    EqualsOwnID,
    /// The radio can be killed or stunned, but not woken.
    NoWakeUp,
    /// A kill, stun or wake-up code is also that of another function.
    Clash,
};

/// In the order in which the user is told of them. EqualsOwnID comes alone.
std::vector<InfoCodeFault> infoCodeFaults(const Tone5Data& settings);

} // namespace radio

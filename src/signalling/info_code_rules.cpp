/*
 * Looks up what a 5-tone information code allows by its function number, makes slots conform to it
 * and reports codes that conflict. Applying a function writes its response and then runs the
 * repair, so both ways of changing a slot end under the same limits. The fault check works on the
 * settings as they stand and changes nothing.
 */
#include "signalling/info_code_rules.h"

#include "forms/choices.h"
#include "signalling/common_rules.h"
#include "signalling/five_tone_rules.h"

namespace radio {

namespace {

constexpr int Kill = 3;
constexpr int Stun = 4;
constexpr int WakeUp = 5;

constexpr InfoFunction RemoteControl{.responses = 3, .responseIsFree = false, .response = 2, .hasName = true};

constexpr std::array<InfoFunction, InfoFunctionCount> Functions{{
    {.responses = 3, .responseIsFree = true, .response = std::nullopt, .hasName = false},
    {.responses = 2, .responseIsFree = true, .response = 0, .hasName = true},
    {.responses = 3, .responseIsFree = false, .response = 0, .hasName = true},
    RemoteControl,
    RemoteControl,
    RemoteControl,
    {.responses = 3, .responseIsFree = false, .response = 0, .hasName = false},
}};

} // namespace

const InfoFunction& infoFunction(const Tone5InfoCodeData& slot)
{
    // A CodeType past the table, such as 9, reads entry 0 instead of running over the end.
    return Functions[slot.CodeType < InfoFunctionCount ? slot.CodeType : 0];
}

void applyInfoFunction(Tone5InfoCodeData& slot)
{
    // Function 0 sets no response, so the slot keeps its own; function 3 sets 2.
    slot.UncodeAck = static_cast<std::uint8_t>(infoFunction(slot).response.value_or(slot.UncodeAck));
    repairInfoCode(slot);
}

void repairInfoCode(Tone5InfoCodeData& slot)
{
    // The function comes first, because the response limit and the name both depend on it.
    keepWithin(slot.CodeType, 0, InfoFunctionCount - 1, 0);
    const InfoFunction& function = infoFunction(slot);
    // Function 1 offers two responses, so its highest is 1.
    keepWithin(slot.UncodeAck, 0, function.responses - 1, 0);
    setFiveToneCodeText(slot, fiveToneCodeText(slot));
    slot.ToneShow = function.hasName ? slot.ToneShow.view() : QStringView();
}

std::vector<InfoCodeFault> infoCodeFaults(const Tone5Data& settings)
{
    bool disables = false;
    bool wakes = false;
    bool clashes = false;
    for (const Tone5InfoCodeData& slot : settings.InfoCode) {
        if (slot.CodeType != Kill && slot.CodeType != Stun && slot.CodeType != WakeUp)
            continue;
        const QString code = fiveToneCodeText(slot);
        // Returning here drops what was found so far, which is why this fault comes alone.
        if (settings.UncodeTones == code)
            return {InfoCodeFault::EqualsOwnID};
        (slot.CodeType == WakeUp ? wakes : disables) = true;
        // Slots of the same function may share a code; only another CodeType with an equal text
        // counts.
        clashes |= std::ranges::any_of(settings.InfoCode, [&](const Tone5InfoCodeData& other) {
            return other.CodeType != slot.CodeType && fiveToneCodeText(other) == code;
        });
    }
    std::vector<InfoCodeFault> faults;
    if (disables && !wakes)
        faults.push_back(InfoCodeFault::NoWakeUp);
    if (clashes)
        faults.push_back(InfoCodeFault::Clash);
    return faults;
}

} // namespace radio

#pragma once

#include "platform/language.h"

// The ids of texts that several parts of the program show. An id with one user is named beside that user.

namespace radio::Message {

inline constexpr TextId FreOutOfRange = T(2001, "The frequency is out of range.");
inline constexpr TextId NameRepeated = T(99000, "This name is already in use.");
inline constexpr TextId IDRepeated = T(99001, "This ID is already in use.");
inline constexpr TextId FileError = T(99113, "The file could not be read or written.");
inline constexpr TextId ListIsEmpty =
    T(99125, "must hold at least one entry."); // follows the name of the list

} // namespace radio::Message

namespace radio::Text {

inline constexpr TextId Off = T(39006, "Off");
inline constexpr TextId On = T(39007, "On");
inline constexpr TextId None = T(20089, "None");
inline constexpr TextId NothingChosen = T(30350, "Off"); // of a hot key or a quick call
inline constexpr TextId NoTone = T(10050, "Off");
inline constexpr TextId NoPriorityChannel = T(2430, "Off");
inline constexpr TextId CurrentChannel = T(10320, "Current Channel");
inline constexpr TextId NotUsed = T(11912, "Not Used"); // colour code 16 and slot 2 of a roaming channel

// The first texts of runs that are indexed by a stored value.
inline constexpr TextId FirstCallType = T(20550, "Private Call");
inline constexpr TextId FirstSignalling = T(10063, "Off");
inline constexpr TextId FirstRoamingSlot = T(11910, "Slot 1");

inline constexpr TextId RadioIDList = T(12001, "Radio IDs");
inline constexpr TextId ZoneList = T(12002, "Zones");
inline constexpr TextId ContactList = T(12005, "Contacts / Talk Groups");

} // namespace radio::Text

#pragma once

#include "platform/language.h"

// The ids of texts that several parts of the program show. An id with one user is named beside that user.

namespace radio {

/// A text of the section "OPTION", which holds most of those of 2-tone and 5-tone signalling.
constexpr TextId optionText(int id)
{
    return {id, TextId::Option};
}

} // namespace radio

namespace radio::Message {

inline constexpr TextId FreOutOfRange = 2001;
inline constexpr TextId NameRepeated = 99000;
inline constexpr TextId IDRepeated = 99001;
inline constexpr TextId FileError = 99113;
inline constexpr TextId ListIsEmpty = 99125; // follows the name of the list

} // namespace radio::Message

namespace radio::Text {

inline constexpr TextId Off = 39006;
inline constexpr TextId On = 39007;
inline constexpr TextId None = 20089;
inline constexpr TextId NothingChosen = 30350; // of a hot key or a quick call
inline constexpr TextId NoTone = 10050;
inline constexpr TextId NoPriorityChannel = 2430;
inline constexpr TextId CurrentChannel = 10320;
inline constexpr TextId NotUsed = 11912; // colour code 16 and slot 2 of a roaming channel

// The first texts of runs that are indexed by a stored value.
inline constexpr TextId FirstCallType = 20550;
inline constexpr TextId FirstSignalling = 10063;
inline constexpr TextId FirstRoamingSlot = 11910;

inline constexpr TextId RadioIDList = 12001;
inline constexpr TextId ZoneList = 12002;
inline constexpr TextId ContactList = 12005;

} // namespace radio::Text

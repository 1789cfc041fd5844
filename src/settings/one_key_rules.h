#pragma once

#include "model/pick_lists.h"

// What the cells of the one-touch dialog offer and show. Quick calls and status texts are taken from the
// dialog's working copy, everything else from the data set.

namespace radio {

/// OneKeysData::Kind.
enum HotKeyKind : std::int16_t { CallKey, MenuKey };

/// OneKeysData::CallAttr, beside QuickCallAttr and DigitalCallAttr.
inline constexpr std::int16_t NoCallAttr = 0;

/// The entry for nothing, with the value 0.
Choices nothingChosen();

/// Nothing, then the 1-based numbers of the used codes of the quick call's signalling.
Choices quickCallCodes(const DataSet& data, const QCallData& call);

/// Nothing, then the used quick calls with their 1-based numbers.
Choices ShowCBL_QCall(const OneKeyData& edited);

/// Every CallKind.
Choices allCallKinds();

/// The same with only that voice call kind which the key's contact has.
Choices callKindsOf(const DataSet& data, const OneKeysData& key);

/// Nothing, then the numbers of the used messages or status texts, whichever the key sends.
Choices InitCBList_Content(const DataSet& data, const OneKeyData& edited, const OneKeysData& key);

QString GetCallListText(const DataSet& data, const OneKeyData& edited, const OneKeysData& key);
QString GetContentText(const DataSet& data, const OneKeyData& edited, const OneKeysData& key);

/// Clears a target that names nothing in the list of the key's CallAttr.
void checkCallList(const DataSet& data, const OneKeyData& edited, OneKeysData& key);

/// Gives a voice call to a contact the kind that the contact has, and none when the contact is unused.
void followContact(const DataSet& data, OneKeysData& key);

} // namespace radio

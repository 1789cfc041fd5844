#pragma once

#include "model/bands.h"
#include "model/data_set.h"

namespace radio {

/// Gives the radio-wide settings records and the signalling lists their defaults.
void applyDefaultSettings(DataSet& data, const BandLimits& band);

// The steps of it that loading a data file also takes.
void emptyCodeLists(Tone5Data& tone5);
void emptyCodeList(Tone2Data& tone2);
void emptyDecodeLists(DataSet& data);
void emptyStateTexts(OneKeyData& oneKey);
OneKeysData defaultOneKey(int index);
void InitOneKeys(OneKeyData& oneKey);
void initAutoRepLimits(DataSet& data, const BandLimits& band);
void initM71APRSData(M71APRSData& aprs);

} // namespace radio

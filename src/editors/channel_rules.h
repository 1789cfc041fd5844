#pragma once

#include "model/bands.h"
#include "model/pick_lists.h"

// How the settings of a channel depend on one another. A stored value that its list lacks counts as the
// list's first entry, which is what the user sees.

namespace radio::channel_rules {

bool hasAnalogSide(const CHData& channel);
bool hasDigitalSide(const CHData& channel);
bool transmitsDigital(const CHData& channel);

/// Signalling and PTT IDs are for purely analog channels.
bool isAnalogOnly(const CHData& channel);

/// The entries of the busy lock, which are others for a channel that transmits digital.
Choices busyLockChoices(const CHData& channel);

/// The squelch modes that the channel's receive tone and signalling allow.
Choices squelchChoices(const CHData& channel);

/// "Off", then the key IDs in use; the value is the key's 1-based row.
Choices aesKeyChoices(const DataSet& data);
Choices arc4KeyChoices(const DataSet& data);

/// Sets the type and drops the settings that it cannot have.
void changeType(CHData& channel, int type);

/// To be called after a tone type or the signalling has changed.
void keepSquelchAllowed(CHData& channel);

/// Reverse and Talk Around exclude each other.
void setReverse(CHData& channel, bool on);
void setTalkAround(CHData& channel, bool on);

/// Holds two typed frequencies to the band, corrects the texts and gives the channel its receive frequency
/// and offset. Returns how many of them were out of range.
int NormaliseChannelFrequencies(CHData& channel, QString& receive, QString& transmit, const BandLimits& band);

/// A typed custom tone in Hz, held to its range.
QString Check_DefindCTCSS(const QString& text);

/// Which encryption settings can be changed. That depends on what the user chose last, not only on the
/// channel.
struct EncryptionAccess {
    bool basicCode = false;
    bool extendedType = false;
    bool aesKey = false;
    bool arc4Key = false;
    bool keyOptions = false; // multiple key and random key

    /// `kind` is the radio's OptionExData::DigiEmgKind.
    void afterShowing(const CHData& channel, int kind);
    void afterTypeChange(const CHData& channel, int kind);
    void afterExtendedTypeChange(const CHData& channel);
    void afterAesKeyChange(const CHData& channel, int kind);
};

} // namespace radio::channel_rules

/*
 * Holds the rules that keep a channel's settings consistent while it is edited. The predicates
 * read the type, the choice functions derive the permitted entries from the channel, and the
 * setters store a value and then bring dependent settings into line with those entries. A setter
 * must store first, because the lists are worked out from the channel itself. EncryptionAccess
 * instead keeps state between calls, since its flags depend on the last change.
 */
#include "editors/channel_rules.h"

#include "forms/choices.h"
#include "model/choice_texts.h"
#include "model/formatters.h"
#include "model/frequencies.h"
#include "platform/numbers.h"

namespace radio::channel_rules {

namespace {

enum SquelchMode { Carrier, ToneOnly, SignalOnly }; // the higher ones combine tone and signalling
// Other kinds can occur too; afterTypeChange has a branch for them.
enum EncryptionKind { BasicCodes, ExtendedKeys };
// The position of ARC4 in the editor's list of encryption types.
constexpr int Arc4Type = 1;

constexpr double LowestCustomTone = 50;
constexpr double HighestCustomTone = 260;
constexpr double UsualCustomTone = DefaultCustomTone / 10.0;

int shown(int value, int highest)
{
    // With a highest value of 3, both -1 and 7 count as 0, while 3 stays 3.
    return value >= 0 && value <= highest ? value : 0;
}

int typeOf(const CHData& channel)
{
    return shown(channel.Type, MixedDigitalChannel);
}

Choices keyChoices(const auto& keys)
{
    Choices choices = listOf({Text::ChannelOff});
    for (int row = 0; row < keys.size(); ++row) {
        // Unused rows are skipped but still counted, so a value keeps pointing at its row. IDs 12,
        // 0 and 7 give "Off" as 0, 12 as 1 and 7 as 3.
        if (keys[row].id != 0)
            choices.push_back({QString::number(keys[row].id), row + 1});
    }
    return choices;
}

} // namespace

bool hasAnalogSide(const CHData& channel)
{
    return typeOf(channel) != DigitalChannel;
}

bool hasDigitalSide(const CHData& channel)
{
    return typeOf(channel) != AnalogChannel;
}

bool transmitsDigital(const CHData& channel)
{
    return typeOf(channel) == DigitalChannel || typeOf(channel) == MixedDigitalChannel;
}

bool isAnalogOnly(const CHData& channel)
{
    return !hasDigitalSide(channel);
}

Choices busyLockChoices(const CHData& channel)
{
    return numbered(transmitsDigital(channel) ? txPermitTexts() : busyLockTexts());
}

Choices squelchChoices(const CHData& channel)
{
    // A reversed channel receives with its transmit tone.
    const bool hasTone = shown(channel.Invert ? channel.Enc_Type : channel.Dec_Type, DcsCode) != NoSubTone;
    const bool hasSignal = shown(channel.RPGA, FiveToneSignalling) != NoSignalling;
    Choices modes = numbered(squelchTexts());
    // Carrier needs neither tone nor signalling and is kept in any case. With a tone but no
    // signalling, Carrier and ToneOnly remain; the combined modes need both.
    std::erase_if(modes, [&](const Choice& mode) {
        const bool needsTone = mode.value != Carrier && mode.value != SignalOnly;
        const bool needsSignal = mode.value != Carrier && mode.value != ToneOnly;
        return (needsTone && !hasTone) || (needsSignal && !hasSignal);
    });
    return modes;
}

Choices aesKeyChoices(const DataSet& data)
{
    return keyChoices(data.AESKeys);
}

Choices arc4KeyChoices(const DataSet& data)
{
    return keyChoices(data.ARC4Keys);
}

void changeType(CHData& channel, int type)
{
    // The busy lock keeps the position that it was shown at, where the new list has it.
    normalise(channel.RepLock, busyLockChoices(channel));
    // Must stand between the two calls: the first works with the old type's list, the second with
    // the new one's.
    channel.Type = static_cast<std::int16_t>(type);
    normalise(channel.RepLock, busyLockChoices(channel));
    if (type == DigitalChannel) {
        channel.WN = 0;
    } else if (type != AnalogChannel) {
        // Signalling is cleared before the squelch is checked. The other way round, a SignalOnly
        // squelch would pass and then be left without its signalling.
        channel.RPGA = NoSignalling;
        keepSquelchAllowed(channel);
    }
}

void keepSquelchAllowed(CHData& channel)
{
    normalise(channel.SQLCON, squelchChoices(channel));
}

void setReverse(CHData& channel, bool on)
{
    // Stored before the squelch check, because Invert decides whether the encode or the decode
    // tone counts.
    channel.Invert = on;
    if (on)
        channel.TalkAround = 0;
    keepSquelchAllowed(channel);
}

void setTalkAround(CHData& channel, bool on)
{
    channel.TalkAround = on;
    // Goes through setReverse, as the receive tone changes and the squelch with it. Passing false
    // leaves the Talk Around just set alone.
    if (on && channel.Invert)
        setReverse(channel, false);
}

int NormaliseChannelFrequencies(CHData& channel, QString& receive, QString& transmit, const BandLimits& band)
{
    const Checked<QString> rx = FormatBandFre(receive, channel.RX_Fre, Direction::Receive, band);
    const Checked<QString> tx = FormatBandFre(transmit, 0, Direction::Transmit, band);
    receive = rx.value;
    transmit = tx.value;
    // Taken from the corrected text, and only after FormatBandFre has been given the previous
    // RX_Fre. Text without a number counts as 0.
    channel.RX_Fre = toNumber(receive).value_or(0);
    // Receiving on 439.5 and transmitting on 431.9 gives a shift of -7.6, stored as offset 7.6
    // with MinusOffset. Equal frequencies give NoOffset and leave Talk Around as it is.
    const double shift = toNumber(transmit).value_or(0) - channel.RX_Fre;
    channel.Offset_Fre = std::abs(shift);
    channel.Dup = shift > 0 ? PlusOffset : shift < 0 ? MinusOffset : NoOffset;
    if (channel.Dup != NoOffset)
        channel.TalkAround = 0;
    return rx.outOfRange + tx.outOfRange;
}

QString Check_DefindCTCSS(const QString& text)
{
    // "300" becomes "260.0" and "20" becomes "50.0"; text that is not a number gives the usual
    // tone.
    return formatFixed(
        std::clamp(toNumber(text).value_or(UsualCustomTone), LowestCustomTone, HighestCustomTone), 1);
}

void EncryptionAccess::afterShowing(const CHData& channel, int kind)
{
    // Runs first because it sets the flags afresh; the stored extended type then narrows them. So
    // a mixed analog channel can change its extended type after showing, but not after a change to
    // that type.
    afterTypeChange(channel, kind);
    if (hasDigitalSide(channel) && kind != BasicCodes) {
        extendedType = true;
        afterExtendedTypeChange(channel);
    }
}

void EncryptionAccess::afterTypeChange(const CHData& channel, int kind)
{
    if (!hasDigitalSide(channel) || kind == BasicCodes) {
        *this = {.basicCode = hasDigitalSide(channel)};
    } else if (kind != ExtendedKeys) {
        // keyOptions is left as it was.
        basicCode = extendedType = aesKey = arc4Key = true;
    } else if (channel.Type == MixedAnalogChannel) {
        *this = {.aesKey = true, .arc4Key = true, .keyOptions = true};
    } else {
        *this = {.extendedType = true};
        afterExtendedTypeChange(channel);
        // Keeps the key options open for this type even with ARC4, where the call above has just
        // closed them.
        keyOptions = keyOptions || channel.Type == MixedDigitalChannel;
    }
}

void EncryptionAccess::afterExtendedTypeChange(const CHData& channel)
{
    arc4Key = channel.ex_emg_kind == Arc4Type;
    aesKey = keyOptions = !arc4Key;
}

void EncryptionAccess::afterAesKeyChange(const CHData& channel, int kind)
{
    keyOptions = kind == ExtendedKeys && channel.AES_Key != 0;
}

} // namespace radio::channel_rules

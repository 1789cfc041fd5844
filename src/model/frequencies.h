#pragma once

#include "model/bands.h"
#include "model/list_records.h"
#include "model/messenger.h"

// Frequencies are doubles in MHz.

namespace radio {

/// The radio counts in units of 10 Hz.
inline constexpr double UnitsPerMHz = 100000;

inline constexpr double FMFreMin = 76;
inline constexpr double FMFreMax = 108;

/// Moves a frequency by whole 10 Hz units to the nearest point of the 50 Hz grid.
double RoundFreStep(double fre);

/// The outcome of a frequency check. For one that was out of range the user is shown Message::FreOutOfRange.
template <typename Value>
struct [[nodiscard]] Checked {
    Value value;
    bool outOfRange = false;
};

/// The checked text, after that message if it is due.
QString warnIfOutOfRange(const Checked<QString>& frequency, Messenger& messenger);

/// A frequency within one of the ranges, on the grid. Any other gives `fallback`, or the nearest edge of a
/// range when that is 0.
Checked<double> CheckBandFre(double fre, double fallback, const FreRanges& ranges);

enum class Direction { Receive, Transmit };

/// CheckBandFre for a typed text. One that is no number silently gives `fallback` for receiving, and the
/// lowest UHF frequency for transmitting.
Checked<QString> FormatBandFre(QStringView text, double fallback, Direction direction,
                               const BandLimits& band);

/// Holds a frequency to the FM broadcast range.
Checked<double> CheckFMFre(double fre);

/// CheckFMFre for a typed text; empty for one that is no number.
Checked<QString> FormatFMFre(QStringView text);

/// Five decimals.
QString FreToStr(double fre);

/// Two decimals.
QString FmFreToStr(double fre);

double txFrequency(const CHData& channel);

inline QString GetTxFreStr(const CHData& channel)
{
    return FreToStr(txFrequency(channel));
}

/// An auto-repeater offset with its unit; empty for an empty entry.
QString OffsetFreToStr(double offset);

} // namespace radio

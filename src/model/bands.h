#pragma once

#include <QString>

#include <array>

namespace radio {

/// The radio is made in this many band settings; a data set names one by its index.
inline constexpr int BandCount = 14;

constexpr bool isBandIndex(int index)
{
    return index >= 0 && index < BandCount;
}

/// The value of both limits of a range that a band setting lacks.
inline constexpr double AbsentLimit = -299;

/// Inclusive limits in MHz.
struct FreRange {
    double min = AbsentLimit;
    double max = AbsentLimit;

    bool isPresent() const { return min != AbsentLimit; }
    bool contains(double fre) const { return isPresent() && fre >= min && fre <= max; }
    double middle() const { return (min + max) / 2; }
    bool operator==(const FreRange&) const = default;
};

enum BandRange { UHF, VHF, MHF };
using FreRanges = std::array<FreRange, 3>; // by BandRange

struct BandLimits {
    FreRanges rx;
    FreRanges tx;
};

/// The band text of a setting, such as "UHF{400 - 480 MHz} VHF{136 - 174 MHz}"; empty for no setting.
QString GetBandName(int index);

/// The same for display, one range a line.
QString GetBandText(int index);

/// The limits that a band text gives.
BandLimits ParseBandInfo(QStringView bandInfo);

inline BandLimits bandLimits(int index)
{
    return ParseBandInfo(GetBandName(index));
}

} // namespace radio

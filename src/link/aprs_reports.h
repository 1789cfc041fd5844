#pragma once

#include "model/fixed_text.h"

#include <QByteArray>
#include <QLocale>

#include <cstdint>
#include <functional>
#include <vector>

// The APRS reports that the radio has received over the air.

namespace radio {

/// The most entries of a list in the radio that are fetched, and of a table.
inline constexpr int MaxAprsReports = 513;

/// AprsStationData::PacketKind. A loaded file may hold any other value.
enum AprsPacketKind : std::int16_t {
    DigitalPacket = 0,
    PositionPacket = 2,
    TelemetryPacket = 3,
    MessagePacket = 4,
    ThirdPartyPacket = 5,
    StatusPacket = 6,
    WeatherPacket = 7, // never in a station entry
    NmeaPacket = 8,
    UndefinedPacket = 9,
};

/// A report that is not about the weather.
struct AprsStationData {
    std::int16_t Valid = 0;
    FixedText<8> CallSign; // of a digital report: the sender's ID
    std::uint8_t SSID = 0;
    std::uint8_t InfoByte = 0;
    std::uint8_t SymbolCode = 0;
    std::int16_t Direction = 0; // degrees
    std::int32_t Distance = 0; // metres
    FixedText<2> PercentText;
    std::uint8_t SymbolTable = 0; // "/" primary, "\" alternate, else an overlay character; 0 = no symbol
    FixedText<3> TemperatureText; // degrees Celsius
    FixedText<20> TimeText;
    std::array<FixedText<9>, 4> PathItem;
    FixedText<203> InfoText;
    FixedText<5> CourseText; // degrees
    FixedText<5> SpeedText; // knots
    FixedText<6> AltitudeText; // metres
    FixedText<20> LatitudeText;
    FixedText<20> LongitudeText;
    FixedText<45> Reserved;
    std::int16_t PacketKind = DigitalPacket;

    bool operator==(const AprsStationData&) const = default;
};

/// A weather report, its values as they were sent.
struct AprsWeatherData {
    std::int16_t Valid = 0;
    FixedText<8> CallSign;
    std::uint8_t SSID = 0;
    FixedText<20> TimeText;
    FixedText<8> HeadText;
    FixedText<3> WindDir; // degrees
    FixedText<3> WindSpeed; // mph
    FixedText<3> WindGust; // mph
    FixedText<3> Temperature; // degrees Fahrenheit
    FixedText<3> Rain1h; // hundredths of an inch, like the next two
    FixedText<3> Rain24h;
    FixedText<3> RainMidnight;
    FixedText<2> Humidity; // per cent
    FixedText<5> Pressure; // tenths of a millibar

    bool operator==(const AprsWeatherData&) const = default;
};

/// The filled entries of both tables, at most MaxAprsReports each.
struct AprsReports {
    std::vector<AprsStationData> AprsStations;
    std::vector<AprsWeatherData> AprsWeathers;

    bool operator==(const AprsReports&) const = default;
};

/// A report as the radio keeps it.
struct AprsRawData {
    static constexpr int DataSize = 32;
    static constexpr int BlockSize = 256;

    QByteArray Data; // sender and time
    QByteArray Block; // content
};

struct RawAprsReports {
    std::vector<AprsRawData> analog;
    std::vector<AprsRawData> digital;
};

using AprsTextDecoder = std::function<QString(QByteArrayView)>;

/// How the texts of reports are read, which depends on the edition and the system's language.
AprsTextDecoder aprsTextDecoder(QStringView editionText, const QLocale& locale = QLocale::system());

/// Whatever the bytes: anyone with a transmitter chooses them. Analog entries come before digital ones.
AprsReports BuildAprsList(const RawAprsReports& raw, const AprsTextDecoder& decode);

} // namespace radio

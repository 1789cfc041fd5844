/*
 * Turns the raw bytes of received reports into the entries of the station and weather tables.
 * BuildAprsList() wraps each raw report in a Report, whose two ReportBytes have a fixed size, so
 * the functions that build entries can read at fixed offsets without checking lengths. A byte in
 * an analog report selects the table or drops the report; digital reports all become stations.
 * Texts pass through the decoder that the caller supplies, usually one from aprsTextDecoder().
 */
#include "link/aprs_reports.h"

#include "link/frames.h"
#include "platform/system_locale.h"

#include <QtEndian>

namespace radio {
namespace {

constexpr int AnalogKindOffset = 19;
constexpr int WeatherHeadLength = 8;

/// The data bytes or the block of a report.
class ReportBytes {
public:
    // Short or empty input is filled up with NULs and long input is cut, so each offset below
    // `size` can be read.
    ReportBytes(const QByteArray& bytes, int size, const AprsTextDecoder& decode)
        : m_bytes(bytes.leftJustified(size, '\0', true)), m_decode(decode)
    {
    }

    std::uint8_t byte(int offset) const { return m_bytes[offset]; }
    QString hex(int offset, int length) const { return m_bytes.sliced(offset, length).toHex().toUpper(); }

    /// Low byte first. One with its top bit set does not fit and reads as 0.
    template <typename Number>
    Number number(int offset) const
    {
        // This works for signed types only: FF FF as an int16 is -1 and becomes 0, while an
        // unsigned type would let it through.
        return std::max<Number>(0, qFromLittleEndian<Number>(m_bytes.constData() + offset));
    }

    /// With one NUL after it, which the field keeps when it has room.
    QString GetStrFromBytes(int offset, int length) const
    {
        const QString text = m_decode(untilTextEnd(QByteArrayView(m_bytes).sliced(offset, length)));
        return RTrimToNull(text).toString() + QChar();
    }

    /// The year in two bytes, then month, day, hour, minute and second.
    QString timeText(int offset) const
    {
        QString text = QString("%1-%2-%3 %4:%5:%6").arg(number<std::int16_t>(offset));
        // Each arg() fills the lowest marker that is left, so the bytes land in order. Nothing is
        // padded: 7, 4 and 9 read "7:4:9".
        for (int i = 2; i < 7; ++i)
            text = text.arg(int{byte(offset + i)});
        return text;
    }

    /// Letters of the comment that follows the values must not be taken for theirs.
    template <int Width>
    void readWeatherValue(char letter, FixedText<Width>& field) const
    {
        const auto isOfValue = [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ' ';
        };
        // The first letter followed by Width value characters wins, and without one the field
        // stays empty. After the head, "c090s005" gives "090" for 'c' and "005" for 's'. The loop
        // bound keeps the last value character inside the block. Dots and blanks count as value
        // characters because APRS sends them for a value that is missing.
        for (int at = WeatherHeadLength; at + Width < m_bytes.size(); ++at) {
            if (m_bytes[at] == letter &&
                std::all_of(&m_bytes.data()[at + 1], &m_bytes.data()[at + 1 + Width], isOfValue)) {
                field = GetStrFromBytes(at + 1, Width);
                return;
            }
        }
    }

private:
    const QByteArray m_bytes;
    // Held by reference, so the decoder must outlive this object.
    const AprsTextDecoder& m_decode;
};

struct Report {
    Report(const AprsRawData& raw, const AprsTextDecoder& decode)
        : data(raw.Data, AprsRawData::DataSize, decode), block(raw.Block, AprsRawData::BlockSize, decode)
    {
    }

    ReportBytes data;
    ReportBytes block;
};

// Both kinds of analog entry share this layout. The time takes bytes 12 to 18, right before the
// kind byte at 19.
template <typename Entry>
Entry analogEntry(const ReportBytes& data)
{
    Entry entry;
    entry.Valid = 1;
    entry.CallSign = data.GetStrFromBytes(2, 6);
    entry.SSID = data.byte(8);
    entry.TimeText = data.timeText(12);
    return entry;
}

AprsStationData analogStation(const Report& report, int packetKind)
{
    const ReportBytes& block = report.block;
    auto station = analogEntry<AprsStationData>(report.data);
    station.PacketKind = static_cast<std::int16_t>(packetKind);
    station.InfoByte = block.byte(0);
    station.SymbolCode = block.byte(1);
    station.Direction = block.number<std::int16_t>(2);
    station.Distance = block.number<std::int32_t>(4);
    station.PercentText = block.GetStrFromBytes(8, 2);
    station.SymbolTable = block.byte(10);
    station.TemperatureText = block.GetStrFromBytes(11, 3);
    for (int i = 0; i < std::ssize(station.PathItem); ++i)
        station.PathItem[i] = block.GetStrFromBytes(14 + 9 * i, 9);
    // The four path items end at byte 49. From byte 50 on the layout depends on the kind: other
    // packets hold one long text there, and their course, speed, altitude and position stay empty.
    if (packetKind != PositionPacket) {
        station.InfoText = block.GetStrFromBytes(50, 203);
        return station;
    }
    station.CourseText = block.GetStrFromBytes(50, 5);
    station.SpeedText = block.GetStrFromBytes(55, 5);
    station.AltitudeText = block.GetStrFromBytes(60, 6);
    station.LatitudeText = block.GetStrFromBytes(66, 8);
    station.LongitudeText = block.GetStrFromBytes(74, 9);
    station.InfoText = block.GetStrFromBytes(83, 45);
    return station;
}

AprsWeatherData weatherOf(const Report& report)
{
    const ReportBytes& block = report.block;
    auto weather = analogEntry<AprsWeatherData>(report.data);
    weather.HeadText = block.GetStrFromBytes(0, WeatherHeadLength);
    block.readWeatherValue('c', weather.WindDir);
    block.readWeatherValue('s', weather.WindSpeed);
    block.readWeatherValue('g', weather.WindGust);
    block.readWeatherValue('t', weather.Temperature);
    block.readWeatherValue('r', weather.Rain1h);
    block.readWeatherValue('p', weather.Rain24h);
    block.readWeatherValue('P', weather.RainMidnight);
    block.readWeatherValue('h', weather.Humidity);
    block.readWeatherValue('b', weather.Pressure);
    return weather;
}

// PacketKind keeps its default, DigitalPacket, which marks the entry as digital. The four ID bytes
// become eight hex digits, which just fill CallSign.
AprsStationData digitalStation(const Report& report)
{
    AprsStationData station;
    station.Valid = 1;
    station.CallSign = report.data.hex(2, 4);
    station.TimeText = report.data.timeText(6);
    station.Distance = report.data.number<std::int32_t>(16);
    station.Direction = report.data.number<std::int16_t>(20);
    station.InfoText = report.block.GetStrFromBytes(5, 250);

    // The text is an NMEA RMC sentence.
    const QStringList pieces = station.InfoText.text().split(u',');
    // value() gives an empty string for a piece that is not there, so a text that is cut short or
    // is no RMC sentence leaves fields empty. The hemisphere follows its number: "5130.50" and "N"
    // become "5130.50N".
    station.LatitudeText = pieces.value(3) + pieces.value(4);
    station.LongitudeText = pieces.value(5) + pieces.value(6);
    station.SpeedText = pieces.value(7);
    station.CourseText = pieces.value(8);
    return station;
}

template <typename Entry>
void store(std::vector<Entry>& table, const Entry& entry)
{
    // Entries beyond the cap are dropped. Analog and digital stations share one table, so 513
    // analog ones leave no room for digital ones.
    if (std::ssize(table) < MaxAprsReports)
        table.push_back(entry);
}

} // namespace

AprsTextDecoder aprsTextDecoder(QStringView editionText, const QLocale& locale)
{
    const QString localeId = SysLCID(locale);
    // A German system is excepted here and goes on to its own code page below, even with this
    // edition.
    if (editionText == u"Zidi_Vivivo" && localeId != GermanLCID)
        return [](QByteArrayView bytes) { return QString::fromLatin1(bytes); };
    const bool usesOwnPage = localeId == GermanLCID || localeId == RussianLCID;
    const int page = usesOwnPage ? ansiCodePageOf(locale) : CodePage::SimplifiedChinese;
    return [page](QByteArrayView bytes) { return CodePage::numbered(page).decode(bytes); };
}

AprsReports BuildAprsList(const RawAprsReports& raw, const AprsTextDecoder& decode)
{
    AprsReports reports;
    for (const AprsRawData& analog : raw.analog) {
        const Report report(analog, decode);
        // The byte counts from PositionPacket: 0 gives 2, a position; 5 gives 7, the weather; 7
        // gives 9, undefined. From 8 on the sum exceeds UndefinedPacket and the report is skipped.
        const int packetKind = PositionPacket + report.data.byte(AnalogKindOffset);
        if (packetKind == WeatherPacket)
            store(reports.AprsWeathers, weatherOf(report));
        else if (packetKind <= UndefinedPacket)
            store(reports.AprsStations, analogStation(report, packetKind));
    }
    for (const AprsRawData& digital : raw.digital)
        store(reports.AprsStations, digitalStation(Report(digital, decode)));
    return reports;
}

} // namespace radio

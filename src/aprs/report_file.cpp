/*
 * Saves and loads the received reports as one packed image. Writing and reading both run through
 * passThrough, so the order of the fields in packedFields and FileContent is the file format, and
 * changing it makes existing files unreadable. Before writing, the tables are filled up to their
 * full length with the real counts kept beside them; after reading, the checked counts cut the
 * tables back.
 */
#include "aprs/report_file.h"

#include "model/packed_form.h"

namespace radio {

void packedFields(auto& io, RecordOf<AprsStationData> auto& r)
{
    io(r.Valid, r.CallSign, r.SSID, r.InfoByte, r.SymbolCode, r.Direction, r.Distance, r.PercentText,
       r.SymbolTable, r.TemperatureText, r.TimeText, r.PathItem, r.InfoText, r.CourseText, r.SpeedText,
       r.AltitudeText, r.LatitudeText, r.LongitudeText, r.Reserved, r.PacketKind);
}

void packedFields(auto& io, RecordOf<AprsWeatherData> auto& r)
{
    io(r.Valid, r.CallSign, r.SSID, r.TimeText, r.HeadText, r.WindDir, r.WindSpeed, r.WindGust, r.Temperature,
       r.Rain1h, r.Rain24h, r.RainMidnight, r.Humidity, r.Pressure);
}

namespace {

constexpr qint64 FileSize = 232910;

struct FileContent {
    explicit FileContent(AprsReports reports = {})
        : AprsStationCount(static_cast<std::int32_t>(reports.AprsStations.size())),
          AprsWeatherCount(static_cast<std::int32_t>(reports.AprsWeathers.size())), tables(std::move(reports))
    {
        // From here on only the counts tell how many entries are filled: two stations give a count
        // of 2 and a table of MaxAprsReports entries.
        tables.AprsStations.resize(MaxAprsReports);
        tables.AprsWeathers.resize(MaxAprsReports);
    }

    void passThrough(auto& io)
    {
        io(AprsStationCount, AprsWeatherCount, tables.AprsStations, tables.AprsWeathers);
    }

    // The counts stay declared before `tables`: members are initialised in this order, and the
    // sizes must be taken before `reports` is moved from.
    std::int32_t AprsStationCount;
    std::int32_t AprsWeatherCount;
    AprsReports tables;
};

bool isCount(std::int32_t count)
{
    return count >= 0 && count <= MaxAprsReports;
}

} // namespace

WriteResult saveAprsReports(const QString& path, const AprsReports& reports)
{
    PackedWriter writer;
    FileContent(reports).passThrough(writer);
    return replaceFile(path, writer.bytes());
}

std::optional<AprsReports> loadAprsReports(const QString& path)
{
    const QByteArray bytes = readFile(path, FileSize).value_or(QByteArray());
    PackedReader reader(bytes);
    FileContent content;
    content.passThrough(reader);
    // The counts come from the file, so they are checked before they serve as sizes below.
    if (!reader.ok() || !isCount(content.AprsStationCount) || !isCount(content.AprsWeatherCount))
        return std::nullopt;
    content.tables.AprsStations.resize(content.AprsStationCount);
    content.tables.AprsWeathers.resize(content.AprsWeatherCount);
    return std::move(content.tables);
}

} // namespace radio

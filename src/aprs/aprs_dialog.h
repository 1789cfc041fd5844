#pragma once

#include "aprs/coordinates.h"
#include "forms/form_dialog.h"
#include "model/workspace.h"

namespace radio {

/// The APRS settings: beacon, fixed positions, analog station, digital reports and receive filter.
class Frm_APRS : public FormDialog {
    Q_OBJECT

public:
    explicit Frm_APRS(Workspace& workspace, QWidget* parent = nullptr);

private:
    static constexpr int PositionCount = 8;
    static constexpr int ReportCount = 8;

    void addBeacon(Section& section);
    void addFixedPositions(Section& section);
    void addPosition(Section& page, int position);
    void addAltitude(Section& section);
    void addTransmitter(Section& section);
    void addStation(Section& section);
    void addReports(Section& section);
    TextField& addReport(Section& table, int row, const Choices& channels);
    void addFilter(Section& section);
    void addPacketTypes(Section& section);

    CoordinateFields latitude(int position);
    CoordinateFields longitude(int position);
    QString correctedFrequency(const QString& text);
    bool store() override;

    Workspace& m_workspace;
    APRSData m_aprs;

    // What the boxes show of values that lose something when they are stored.
    std::array<QString, PositionCount> m_latitudes;
    std::array<QString, PositionCount> m_longitudes;
    std::array<QString, ReportCount> m_talkGroups;
    QString m_altitude; // in the unit that is chosen
    QString m_path;

    Field* m_firstTalkGroup = nullptr;
};

} // namespace radio

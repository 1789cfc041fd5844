#pragma once

#include "aprs/coordinates.h"
#include "editors/record_editor.h"

namespace radio {

/// The editor of a position-triggered zone: the zone that the radio changes to within a circle.
class Frm_X_ZONE_BARS : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_ZONE_BARS(Workspace& workspace, QWidget* parent = nullptr);

private:
    /// A coordinate with the texts of its boxes on both tabs.
    struct Axis {
        CoordinateFields fields;
        int limit;
        QString minutes = {};
        QString decimal = {};
    };

    void addPosition(Tabs& tabs);
    void addRadius();

    /// These correct what the boxes of a tab hold and carry it to the record and the other tab.
    void takeMinutes();
    void takeDecimals();
    void takeTab(bool isMinutesTab);

    bool inFeet() const { return data().Head.OptionData.DisUnitSet != 0; }
    double metresOf(const QString& radius) const;
    QString radiusText(std::int32_t metres) const;

    void loadRecord() override;
    bool storeRecord() override;

    ZoneBarsData m_bar;
    Axis m_latitude{{m_bar.LatiDegree, m_bar.LatiMinInt, m_bar.LatiMinMark, m_bar.LatiKind}, MaxLatitude};
    Axis m_longitude{{m_bar.LongtiDegree, m_bar.LongtiMinInt, m_bar.LongtiMinMark, m_bar.LongtiKind},
                     MaxLongitude};
    QString m_radius; // in the unit that is shown
    Tabs* m_tabs;
};

} // namespace radio

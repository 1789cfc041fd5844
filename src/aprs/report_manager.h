#pragma once

#include "aprs/report_grids.h"
#include "forms/form_dialog.h"

namespace radio {

class RadioLink;
class Workspace;

/// The APRS information manager: downloads the reports that the radio has received, shows, saves, loads and
/// exports them. It opens without any.
class frm_x_aprs : public FormDialog {
    Q_OBJECT

public:
    frm_x_aprs(Workspace& workspace, RadioLink& link, QWidget* parent = nullptr);

    /// During a download, ends it first: the port closes, and the reports stay as they were.
    void reject() override;

    QSize sizeHint() const override;

private:
    class GridView;

    void download();
    void saveFile();
    void loadFile();
    void exportGrids();

    void setDownloading(bool downloading);
    void setReports(AprsReports reports);
    void initgrid();
    /// The file message, with the system's reason below it when there is one.
    void tellFileError(const QString& cause = {});

    Workspace& m_workspace;
    RadioLink& m_link;
    AprsReports m_reports;
    ReportGrids m_grids;
    std::array<GridView*, ReportGridCount> m_views{};
    std::vector<QPushButton*> m_buttons; // held during a download
    QString m_lastPath;
    bool m_downloading = false;
    bool m_closing = false;
};

} // namespace radio

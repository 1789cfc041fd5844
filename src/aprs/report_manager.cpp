/*
 * Runs the dialog around one set of reports. Download and load both hand their result to
 * setReports, which keeps it and has initgrid rebuild the grids and fill the views. Saving writes
 * the reports themselves, while the export writes the texts of the grids. Events still arrive
 * while download() waits for the radio, so the buttons are disabled meanwhile, and m_downloading
 * and m_closing make reject() leave the closing of the window to download().
 */
#include "aprs/report_manager.h"

#include "aprs/report_export.h"
#include "aprs/report_file.h"
#include "forms/file_dialogs.h"
#include "link/radio_link.h"
#include "model/distance_units.h"
#include "model/text_ids.h"
#include "model/workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace radio {
namespace {

constexpr TextId Title = T(31003, "APRS Information Manager");
constexpr TextId QuitCaption = T(31009, "Close");
constexpr QSize OpeningSize(1100, 560);
constexpr int CellPadding = 8;

struct GridTab {
    TextId title;
    const char* key;
};

// In the order of ReportGridIndex, since the constructor numbers the views by their place in this
// list and initgrid pairs them with the grids by that number.
constexpr std::array<GridTab, ReportGridCount> GridTabs{{{T(31004, "Messages"), "Messages"},
                                                         {T(31029, "Stations"), "Stations"},
                                                         {T(31005, "Weather"), "Weather"}}};

FileRequest informationFile()
{
    return {.types = {{"data file", {"dat"}}}};
}

/// So that the export does not propose to replace an information file.
QString asCsvPath(const QString& path)
{
    const QFileInfo file(path);
    // "logs/may.dat" becomes "logs/may.CSV", and "a.b.dat" becomes "a.b.CSV". An empty path and
    // one that already ends in CSV, in any case, stay as they are.
    if (path.isEmpty() || file.suffix().compare("CSV", Qt::CaseInsensitive) == 0)
        return path;
    return file.dir().filePath(file.completeBaseName() + ".CSV");
}

} // namespace

/// Anyone with a transmitter chooses the texts, so they stay out of tool tips, which would render markup.
class frm_x_aprs::GridView : public QTableView {
public:
    GridView()
    {
        setModel(m_model);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + CellPadding);
        horizontalHeader()->setHighlightSections(false);
        setEditTriggers(NoEditTriggers);
        setSelectionBehavior(SelectRows);
        setHorizontalScrollMode(ScrollPerPixel);
        setTabKeyNavigation(false);
        setWordWrap(false);
    }

    void showGrid(const ReportGrid& grid)
    {
        // This drops the header labels along with the rows, so the titles are set anew each time.
        m_model->clear();
        m_model->setHorizontalHeaderLabels(grid.titles);
        for (const QStringList& row : grid.rows) {
            QList<QStandardItem*> items;
            for (const QString& text : row) {
                items << new QStandardItem(text);
                items.last()->setTextAlignment(Qt::AlignCenter);
            }
            // The first cell holds the row number and is shaded like a header. It exists because
            // rows from reportGrids start with their number.
            items.first()->setBackground(palette().window());
            // The model takes ownership of the items.
            m_model->appendRow(items);
        }
        // The widths depend on the contents, so they are measured after the rows are in; then each
        // column gets CellPadding on both sides, 16 pixels in all.
        resizeColumnsToContents();
        for (int column = 0; column < grid.titles.size(); ++column)
            setColumnWidth(column, columnWidth(column) + 2 * CellPadding);
    }

private:
    QStandardItemModel* m_model = new QStandardItemModel(this);
};

frm_x_aprs::frm_x_aprs(Workspace& workspace, RadioLink& link, QWidget* parent)
    : FormDialog("frm_x_aprs", Title, parent, Buttons::Close), m_workspace(workspace), m_link(link)
{
    setHelpPage("APRS Information Manager");
    Tabs& tabs = body().tabs();
    for (int index = 0; const GridTab& tab : GridTabs) {
        GridView* view = m_views[index++] = new GridView;
        view->setAccessibleName(GetLangText(tab.title));
        tabs.add(tab.title).custom({}, tab.key, view);
    }
    m_buttons = {
        addButton("cmdDownload", T(31006, "Read from Radio"), [this] { download(); }),
        addButton("cmdSave", T(31007, "Save…"), [this] { saveFile(); }),
        addButton("cmdLoad", T(31008, "Load…"), [this] { loadFile(); }),
        addButton("cmdExport", "Export", [this] { exportGrids(); }),
    };
    cancelButton()->setObjectName("cmdQuit");
    cancelButton()->setText(GetLangText(QuitCaption));
    // Enter in a grid must not start a download, which replaces the reports.
    for (QPushButton* button : m_buttons)
        button->setAutoDefault(false);
    cancelButton()->setAutoDefault(false);
    // This fills the views made above, so it has to come after the loop. Without reports, each tab
    // shows its titles and one numbered row.
    initgrid();
}

QSize frm_x_aprs::sizeHint() const
{
    return OpeningSize;
}

// The download runs in an event handler further down the call chain, so it ends before the window does.
void frm_x_aprs::reject()
{
    if (!m_downloading) {
        FormDialog::reject();
    } else if (!std::exchange(m_closing, true)) {
        m_link.CloseCommPort(); // the download ends at its next read, without a message
    }
}

void frm_x_aprs::download()
{
    // Disabling the buttons takes the focus away from the one that was pressed, so the focused
    // widget is noted first.
    QWidget* focused = focusWidget();
    setDownloading(true);
    m_link.downloadAprsReports(messenger(), [this](AprsReports reports) { setReports(std::move(reports)); });
    // The buttons have to be enabled again before setFocus(), because a disabled widget cannot
    // take the focus.
    setDownloading(false);
    // Carries out the closing that reject() put off, and clears the request for the next time.
    if (std::exchange(m_closing, false))
        FormDialog::reject();
    else if (focused)
        focused->setFocus();
}

void frm_x_aprs::setDownloading(bool downloading)
{
    m_downloading = downloading;
    for (QPushButton* button : m_buttons)
        button->setEnabled(!downloading);
    setCursor(downloading ? Qt::BusyCursor : Qt::ArrowCursor);
}

void frm_x_aprs::saveFile()
{
    const std::optional<QString> path = askSavePath(this, informationFile());
    if (!path)
        return;
    // Kept even when the writing fails; the export derives its proposed name from it.
    m_lastPath = *path;
    if (const WriteResult result = saveAprsReports(*path, m_reports))
        messenger().tell("Save File OK", Messenger::Severity::Information);
    else
        tellFileError(result.reason);
}

void frm_x_aprs::loadFile()
{
    const std::optional<QString> path = askOpenPath(this, informationFile());
    if (!path)
        return;
    m_lastPath = *path;
    // Reports are replaced only after a complete read, so a file that fails leaves the shown ones
    // in place.
    if (std::optional<AprsReports> reports = loadAprsReports(*path))
        setReports(std::move(*reports));
    else
        tellFileError();
}

void frm_x_aprs::exportGrids()
{
    const std::optional<QString> path =
        askSavePath(this, {.types = {{"", {"CSV"}}}, .start = asCsvPath(m_lastPath)});
    if (!path)
        return;
    m_lastPath = *path;
    // Writes the texts as they were last shown, so the units are those of the last initgrid. Only
    // a failure is reported.
    if (const WriteResult result = replaceFile(*path, reportsAsCsv(m_grids)); !result)
        tellFileError(result.reason);
}

void frm_x_aprs::setReports(AprsReports reports)
{
    m_reports = std::move(reports);
    initgrid();
}

void frm_x_aprs::initgrid()
{
    // The altitude unit decides for distance and speed as well. It is read at each rebuild, so a
    // change of the setting shows only after the next one.
    const bool isMetric = altitudeInMetres(m_workspace.data().APRSData.AprsAltUnit);
    m_grids = reportGrids(m_reports, isMetric ? Units::Metric : Units::Imperial);
    for (int index = 0; index < ReportGridCount; ++index)
        m_views[index]->showGrid(m_grids[index]);
}

void frm_x_aprs::tellFileError(const QString& cause)
{
    messenger().tellFailure(GetLangText(Message::FileError), cause);
}

} // namespace radio

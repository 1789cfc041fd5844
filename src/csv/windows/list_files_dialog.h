#pragma once

#include "csv/list_import.h"
#include "forms/form_dialog.h"

class QLineEdit;

namespace radio {

/// The import dialog "Frm_Import" or the export dialog "Frm_Export": a file for each list, or a list set for
/// all of them. It closes after a run in which no file failed.
class ListFilesDialog : public FormDialog {
    Q_OBJECT

public:
    enum class Purpose { Import, Export };

    ListFilesDialog(Workspace& workspace, Purpose purpose, QWidget* parent = nullptr);

    /// Refused during a run.
    void reject() override;

private:
    void addList(Section& table, CsvListKind kind);
    void chooseImportFile(CsvListKind kind);
    void chooseExportFile(CsvListKind kind);
    QLineEdit& box(CsvListKind kind) const { return *m_boxes[static_cast<int>(kind)]; }
    void setPath(CsvListKind kind, const QString& path);

    /// Imports or exports every list that has a file.
    bool store() override;
    void runListSet();

    /// These block the commands while `run` works, and return whether no file failed.
    bool runImport(const std::function<ImportResult(Progress&)>& run);
    bool runExport(const std::function<bool()>& run);
    void setRunning(bool running);

    bool agrees(const QString& question);

    Workspace& m_workspace;
    bool m_imports;
    bool m_running = false;
    std::array<QLineEdit*, CsvListKindCount> m_boxes{};
};

} // namespace radio

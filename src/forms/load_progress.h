#pragma once

#include "model/progress.h"

#include <QDialog>

#include <vector>

class QLabel;
class QProgressBar;

namespace radio {

/// Shows how far a long loop over several tables has come: one bar for the tables, one for the items of the
/// current table. It repaints as it is advanced but lets no input through, and goes with its owner's scope,
/// so a loop that ends early cannot leave it open.
class Frm_ShowProgress : public QDialog, public Progress {
    Q_OBJECT

public:
    explicit Frm_ShowProgress(QWidget* parent = nullptr);

    /// Empties the plan.
    void Init_Show_Progress();

    /// Adds a table to the plan, unless it has no items.
    void Add_Show_Progress_Count(qint64 items);

    void BeginShow_Progress(const QString& caption);

    /// Counts an item of the current table. The window closes after the last item of the last table.
    void Next_Show_Progress_Item();

    /// Gives up the rest of the current table.
    void Next_Show_Progress_Index();

    void EndShow_Progress() { hide(); }

    void begin(const QString& caption, const std::vector<int>& itemCounts) override;
    void nextItem() override { Next_Show_Progress_Item(); }
    void endTable() override { Next_Show_Progress_Index(); }
    void end() override { EndShow_Progress(); }

    /// Escape does not close it.
    void reject() override {}

private:
    QLabel* m_caption;
    QProgressBar* m_tableBar;
    QProgressBar* m_itemBar;
    std::vector<qint64> m_plan;
    qsizetype m_table = 0;
    qint64 m_item = 0;
};

} // namespace radio

#include "forms/load_progress.h"

#include "forms/quick_help.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace radio {

namespace {

constexpr int BarWidth = 320;

void repaintWindows()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int percent(qint64 done, qint64 all)
{
    return roundTo<int>(100.0 * static_cast<double>(done) / static_cast<double>(all)).value_or(0);
}

} // namespace

Frm_ShowProgress::Frm_ShowProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_caption(new QLabel),
      m_tableBar(new QProgressBar), m_itemBar(new QProgressBar)
{
    setObjectName("Frm_ShowProgress");
    m_tableBar->setObjectName("Tables");
    m_itemBar->setObjectName("Items");
    m_itemBar->setMinimumWidth(BarWidth);

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* rows = new QVBoxLayout(frame);
    rows->addWidget(m_caption);
    rows->addWidget(m_tableBar);
    rows->addWidget(m_itemBar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(frame);
}

void Frm_ShowProgress::Init_Show_Progress()
{
    m_plan.clear();
    m_table = 0;
    m_item = 0;
}

void Frm_ShowProgress::Add_Show_Progress_Count(qint64 items)
{
    if (items > 0)
        m_plan.push_back(items);
}

void Frm_ShowProgress::BeginShow_Progress(const QString& caption)
{
    setWindowTitle(caption); // for the task bar and screen readers
    quickHelp().SetQuickHelpForm(objectName());
    m_caption->setText(caption);
    m_tableBar->setValue(0);
    m_itemBar->setValue(0);
    show();
    repaintWindows();
}

void Frm_ShowProgress::begin(const QString& caption, const std::vector<int>& itemCounts)
{
    Init_Show_Progress();
    for (const int items : itemCounts)
        Add_Show_Progress_Count(items);
    BeginShow_Progress(caption);
}

void Frm_ShowProgress::Next_Show_Progress_Item()
{
    ++m_item;
    if (m_table >= std::ssize(m_plan) || m_item >= m_plan[m_table])
        return Next_Show_Progress_Index();
    if (const int done = percent(m_item, m_plan[m_table]); done != m_itemBar->value()) {
        m_itemBar->setValue(done);
        repaintWindows();
    }
}

void Frm_ShowProgress::Next_Show_Progress_Index()
{
    m_item = 0;
    if (++m_table >= std::ssize(m_plan))
        return EndShow_Progress();
    m_tableBar->setValue(percent(m_table, std::ssize(m_plan)));
    m_itemBar->setValue(0);
    repaintWindows();
}

} // namespace radio

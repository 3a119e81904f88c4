#include "clone/ui/CloneProgressWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPainter>

#include "clone/CloneProgress.h"

namespace {

constexpr int SideMargin = 16;
constexpr int TopMargin = 8;
constexpr int BottomMargin = 24;
constexpr int Bevel = 1;

} // namespace

CloneProgressBox::CloneProgressBox(std::function<int()> filledCells, QWidget* parent)
    : QWidget(parent), filledCells_(std::move(filledCells))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CloneProgressBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor filled = palette().color(QPalette::Highlight);
    const QColor empty = palette().color(QPalette::Base);
    painter.fillRect(rect(), empty);
    const int w = ProgressCellWidth(width());
    const int cells = filledCells_();
    // Each cell is w - 1 columns wide; the column after it stays empty as a gap.
    for (int i = 0; i < cells && i < ProgressCells; ++i)
        painter.fillRect(QRect(i * w, 0, w - 1, height()), filled);
}

CloneProgressWindow::CloneProgressWindow(std::function<int()> filledCells, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle("Cloning");
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(Bevel);
    panel->setGeometry(SideMargin, TopMargin, BoxWidth + 2 * Bevel, BoxHeight + 2 * Bevel);
    box_ = new CloneProgressBox(std::move(filledCells), panel);
    box_->setGeometry(Bevel, Bevel, BoxWidth, BoxHeight);
    setFixedSize(BoxWidth + 2 * Bevel + 2 * SideMargin,
                 TopMargin + BoxHeight + 2 * Bevel + BottomMargin);
}

void CloneProgressWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

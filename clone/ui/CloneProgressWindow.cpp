/*
 * Builds the progress window with fixed geometry: a step label, a sunken frame around the bar box,
 * and a centred Cancel button. The box asks filledCells on every paint for how many cells to fill.
 * The button and Escape both go through Cancel, and close requests are ignored.
 */
#include "clone/ui/CloneProgressWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "clone/CloneProgress.h"

namespace {

constexpr int SideMargin = 16;
constexpr int TopMargin = 8;
constexpr int BottomMargin = 24;
constexpr int Bevel = 1;
constexpr int StepHeight = 20;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 26;

} // namespace

CloneProgressBox::CloneProgressBox(std::function<int()> filledCells, QWidget* parent)
    : QWidget(parent), filledCells_(std::move(filledCells))
{
    // paintEvent fills the whole rectangle first, so Qt need not clear the background.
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

CloneProgressWindow::CloneProgressWindow(std::function<int()> filledCells, std::function<void()> cancel,
                                         const QString& cancelText, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), cancel_(std::move(cancel))
{
    setWindowTitle("Cloning");
    // 256 + 2 × 1 + 2 × 16 gives 290.
    const int width = BoxWidth + 2 * Bevel + 2 * SideMargin;
    step_ = new QLabel(this);
    step_->setGeometry(SideMargin, TopMargin, BoxWidth + 2 * Bevel, StepHeight);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(Bevel);
    const int panelTop = TopMargin + StepHeight;
    panel->setGeometry(SideMargin, panelTop, BoxWidth + 2 * Bevel, BoxHeight + 2 * Bevel);
    box_ = new CloneProgressBox(std::move(filledCells), panel);
    box_->setGeometry(Bevel, Bevel, BoxWidth, BoxHeight);
    // With panelTop 8 + 20 = 28, buttonTop is 28 + 16 + 2 + 8 = 54, and the window is 54 + 26 + 12
    // = 92 high.
    const int buttonTop = panelTop + BoxHeight + 2 * Bevel + TopMargin;
    cancelButton_ = new QPushButton(cancelText, this);
    // (290 − 88) / 2 puts the button at x 101.
    cancelButton_->setGeometry((width - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Cancel(); });
    setFixedSize(width, buttonTop + ButtonHeight + BottomMargin / 2);
}

void CloneProgressWindow::SetStep(const QString& text)
{
    step_->setText(text);
}

QString CloneProgressWindow::Step() const
{
    return step_->text();
}

void CloneProgressWindow::Cancel()
{
    // Without a cancel function, the button and Escape do nothing.
    if (cancel_)
        cancel_();
}

void CloneProgressWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Cancel();
    else
        QWidget::keyPressEvent(event);
}

void CloneProgressWindow::closeEvent(QCloseEvent* event)
{
    // The user's close request is ignored; the window goes away only when the program hides and
    // deletes it.
    event->ignore();
}

/*
 * Keeps a copy of the page image and paints it either scaled to fit, centred and in proportion, or
 * at its own size with the widget fixed to that size so a scroll area can scroll it; ImageRect
 * decides where paintEvent draws.
 */
#include "print/ui/PageView.h"

#include <QPainter>

PageView::PageView(QWidget* parent) : QWidget(parent) {}

void PageView::SetImage(const QImage& image)
{
    image_ = image;
    if (actualSize_)
        setFixedSize(image_.size());
    update();
}

void PageView::SetActualSize(bool on)
{
    actualSize_ = on;
    if (on) {
        setFixedSize(image_.size());
    } else {
        // Both bounds are reset to undo setFixedSize, so the view can be resized again.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    update();
}

QRect PageView::ImageRect() const
{
    if (actualSize_ || image_.isNull())
        return QRect(QPoint(0, 0), image_.size());
    const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PageView::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !actualSize_);
    painter.drawImage(ImageRect(), image_);
}

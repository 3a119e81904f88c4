#pragma once
// The page image of the preview: fitted into its area (centred, in proportion), or at actual
// size inside a scroll area.
#include <QImage>
#include <QWidget>

class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }
    // Actual size: the view takes the image's size and the scroll area scrolls it.
    void SetActualSize(bool on);
    bool ActualSize() const { return actualSize_; }
    // Where the image is drawn in the view.
    QRect ImageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool actualSize_ = false;
};

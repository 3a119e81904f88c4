#pragma once
// The main window. It owns the two image lists and forwards its events to the main controller.
#include <QMainWindow>

#include "core/ui/ImageLists.h"

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Normal (restored) bounds of the window, read at construction and written at close.
    struct Bounds {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    explicit TForm1(Bounds& saved, QWidget* parent = nullptr);

    const ImageLists& Images() const { return images_; }

    // Shows the window, then the beta notice when the overlay asks for one.
    void ShowMain();

    static constexpr int MinWidth = 400;
    static constexpr int MinHeight = 380;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceFromSettings();

    Bounds& saved_;
    ImageLists images_;
};

#pragma once
// The main window. It owns the two image lists and forwards its events to the main controller.
#include <QMainWindow>
#include <functional>

#include "core/ui/ImageLists.h"

class indEnviron;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The normal (restored) bounds come from the settings at construction and go back at close.
    explicit TForm1(indEnviron& settings, QWidget* parent = nullptr);

    const ImageLists& Images() const { return images_; }

    // Shows the window, then the beta notice when the overlay asks for one.
    void ShowMain();
    // Asked before the window closes (the unsaved-changes question); false keeps it open.
    void SetCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }
    // Called when a close is refused because the window is disabled, to tell the user why.
    void SetCloseRefusal(std::function<void()> explain) { closeRefusal_ = std::move(explain); }

    static constexpr int MinWidth = 400;
    static constexpr int MinHeight = 380;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceFromSettings();

    indEnviron& settings_;
    ImageLists images_;
    std::function<bool()> closeQuery_;
    std::function<void()> closeRefusal_;
};

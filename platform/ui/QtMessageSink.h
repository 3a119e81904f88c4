#pragma once
// Shows the program's message boxes as Qt dialogs over the main window, so that they appear on
// the monitor that shows it.
#include <QPointer>
#include <QWidget>

#include "base/MessageBox.h"

class QtMessageSink final : public MessageSink {
public:
    QtMessageSink();
    ~QtMessageSink() override;
    QtMessageSink(const QtMessageSink&) = delete;
    QtMessageSink& operator=(const QtMessageSink&) = delete;

    // The window the boxes belong to; none before the main window exists.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    int Show(const std::string& text, const std::string& caption, unsigned flags) override;
    void Fatal(const std::string& text, const std::string& caption) override;

private:
    QPointer<QWidget> owner_;
    MessageSink* previous_;
};

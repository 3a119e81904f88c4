#pragma once
// A pane that can be docked beside the sheets or float as a window of its own. Docked, it draws
// its frame above the content: a raised top edge for the sheet pane, a grabber of two raised bars
// with a close box for the other panes. Double-clicking the grabber asks to float; closing the
// floating window or clicking the close box asks to close.
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

class cuiDockPane : public QWidget {
    Q_OBJECT
public:
    enum class Frame { TopEdge, Grabber };

    cuiDockPane(Frame frame, const QString& title, QWidget* parent = nullptr);

    // The pane takes ownership of the content and shows it below its frame; content it had
    // before is deleted.
    void SetContent(QWidget* content);
    QWidget* Content() const { return content_; }
    bool IsFloating() const { return isWindow(); }
    Frame FrameKind() const { return frame_; }

signals:
    void closeRequested();
    void floatRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool Docked() const { return !isWindow(); }
    void UpdateMargins();

    Frame frame_;
    QVBoxLayout* layout_;
    // Content may delete itself (a closed window does).
    QPointer<QWidget> content_;
};

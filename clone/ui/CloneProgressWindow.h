#pragma once
// The "Cloning" tool window shown while a read or write runs: a line naming the step, a sunken
// panel with a bar of 32 cells that fill as the data moves, and a Cancel button (Escape too)
// that asks the program to stop. The user cannot close it; the program destroys it.
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

class CloneProgressBox final : public QWidget {
public:
    // `filledCells` tells how many of the 32 cells show the highlight colour.
    CloneProgressBox(std::function<int()> filledCells, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<int()> filledCells_;
};

class CloneProgressWindow final : public QWidget {
public:
    static constexpr int BoxWidth = 256;
    static constexpr int BoxHeight = 16;

    // `cancel` runs when the user presses Cancel or Escape; `cancelText` is the button's text.
    CloneProgressWindow(std::function<int()> filledCells, std::function<void()> cancel, const QString& cancelText,
                        QWidget* parent = nullptr);

    CloneProgressBox* Box() const { return box_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    // The line above the bar: which step of the operation runs.
    void SetStep(const QString& text);
    QString Step() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CloneProgressBox* box_;
    QLabel* step_;
    QPushButton* cancelButton_;
    void Cancel();

    std::function<void()> cancel_;
};

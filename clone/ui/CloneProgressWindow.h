#pragma once
// The "Cloning" tool window shown while a read or write runs: a sunken panel with a bar of 32
// cells that fill as the data moves. The user cannot close it; the program destroys it.
#include <QWidget>

#include <functional>

class QFrame;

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

    explicit CloneProgressWindow(std::function<int()> filledCells, QWidget* parent = nullptr);

    CloneProgressBox* Box() const { return box_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CloneProgressBox* box_;
};

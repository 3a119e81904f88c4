#pragma once
// The user-character editor: the segment font drawn large, each click switching the segment
// under the pointer on or off; OK hands the new pattern to the cell that opened the editor.
#include <QDialog>
#include <cstdint>

#include "cells/SegmentFont.h"
#include "charedit/SegEditGeometry.h"
#include "model/cmcCellCapsule.h"

class QPushButton;

class cuiSegEdit : public QDialog {
public:
    // The drawing's nominal size inside its border.
    static constexpr int DrawingSize = 200;
    static constexpr int Border = 5;
    static constexpr int ButtonWidth = 84;
    static constexpr int ButtonGap = 4;

    // `opening` is copied; `font` is the editor's own, set from `pattern`.
    cuiSegEdit(QWidget* parent, const cmcCellCapsule& opening, Segchar font, std::uint16_t pattern);

    const Segchar& Font() const { return font_; }
    QWidget& Drawing() { return *drawing_; }
    QPushButton& OkButton() { return *ok_; }
    QPushButton& CancelButton() { return *cancel_; }

private:
    class DrawingBox;

    void Deliver();

    cmcCellCapsule opening_;
    Segchar font_;
    SegEditGeometry geometry_;
    QWidget* drawing_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

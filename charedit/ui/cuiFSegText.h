#pragma once
// The segment-text window of a radio text cell: the text in its editable form on one line, a
// preview in the segment font and a table of the radio's characters to insert. The text is
// handed back to the cell at most once: by OK, Enter, clicking elsewhere or a request to
// finish editing; Cancel, Esc or the closing of the cell's window hand back nothing.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "cells/SegmentText.h"
#include "model/cmcCellCapsule.h"
#include "sheets/PopupOpen.h"

class QPlainTextEdit;
class QPushButton;
class cmcGTex;
class cuiSheet;
struct cmcEvent;

class cuiFSegText : public QWidget {
public:
    static constexpr int MaxMemoLength = 1024;
    static constexpr int PreviewPerRow = 16;

    // `opening` is copied. Opened by Enter (`selectAll`) the whole text is selected, by a typed
    // character the caret ends it.
    cuiFSegText(QWidget* parent, const cmcCellCapsule& opening, cmcGTex& store, const std::vector<std::uint8_t>& text,
                bool selectAll, int length, const UserPatterns& user);
    ~cuiFSegText() override;

    QPlainTextEdit& Memo() { return *memo_; }
    QWidget& Preview() { return *preview_; }
    cuiSheet& Table() { return *table_; }
    QPushButton& OkButton() { return *ok_; }
    QPushButton& CancelButton() { return *cancel_; }
    // The radio text the preview shows.
    const SegmentTextRequest& Working() const { return working_; }

    void Accept();
    void Cancel();

    // The character table's cell handler.
    static std::int32_t TableCell(void* context, cmcCellCapsule& capsule, int notify);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class PreviewBox;

    void MemoChanged();
    void Insert(std::uint8_t character);
    std::int32_t TableAction(cmcCellCapsule& capsule, int notify);
    void Release();
    void SizeToTable(QWidget& tablePanel);
    static void OnEvent(void* context, const cmcEvent& event);

    // While the window is open the help pane stays with the page under it.
    PopupOpen::Scope popupOpen_;
    cmcCellCapsule opening_;
    SegmentTextRequest working_;
    bool cancelled_ = false;
    bool accepted_ = false;
    bool released_ = false;
    QPlainTextEdit* memo_ = nullptr;
    QWidget* preview_ = nullptr;
    cuiSheet* table_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

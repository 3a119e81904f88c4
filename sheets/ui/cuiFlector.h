#pragma once
// A popup list: a borderless window next to a cell that offers a choice, holding a sheet built
// from the list's overlay key whose rows are the list's items. Choosing a row hands the item
// back to the opening cell as a popup result. The window exists only while the choice is
// pending: it ends on a choice, when it loses activation (a click elsewhere), on Escape, when
// the component showing the opening cell goes away (event 1) and when every editor is asked to
// finish (event 21); then it deletes itself. While it is open it answers request 25 for its
// owner, so that the other sheets leave the mouse wheel alone.
#include <QIcon>
#include <QList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "model/cmcCellCapsule.h"
#include "sheets/GridGeometry.h"
#include "sheets/PopupOpen.h"

class cmcCellObj;
class cmcGTex;
class cuiSheet;
struct cmcEvent;

class cuiFlector : public QWidget {
public:
    // Builds and shows the list `listKey` of `store` next to the opening cell, focused on the
    // item whose cell is `itemCell` with the argument `value`. The opening capsule must come
    // from a grid: its grid and rectangle place the window.
    cuiFlector(const cmcCellCapsule& opening, std::uint32_t itemCell, std::int32_t value, cmcGTex& store,
               std::string listKey);
    ~cuiFlector() override;
    cuiFlector(const cuiFlector&) = delete;
    cuiFlector& operator=(const cuiFlector&) = delete;

    cuiSheet& Sheet() { return *sheet_; }
    const std::string& ListKey() const { return listKey_; }

protected:
    // Only the window; the derived constructor makes the sheet and calls Open.
    cuiFlector(const cmcCellCapsule& opening, std::string listKey);
    // Builds the sheet (made with this window as parent and `OwnerCapsule` as owner), sizes the
    // window to it inside the work area, places it at the cell and shows it.
    void Open(std::unique_ptr<cuiSheet> sheet);
    // Enter or a click on the focused cell `at`, which is selectable.
    virtual void Choose(GridCell at);
    // Keys seen before the sheet; true when taken.
    virtual bool PreviewKey(int key);
    // Ends the popup and hands `chosen` (a cell of this popup's sheet) to the opening cell as a
    // popup result, which may open a follow-up popup at the same cell.
    void HandBack(cmcCellObj& chosen, GridCell at);
    // Closes the window, which ends the popup.
    void Release();

    const cmcCellCapsule* OwnerCapsule() const { return &opening_; }
    const QList<QIcon>* Images() const { return images_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static void OnEvent(void* context, const cmcEvent& event);
    // Takes no more input or events; the window goes after the current message.
    void End();
    void FitAndPlace();
    void ChooseFocused();

    void* owner_;
    std::string listKey_;
    const QList<QIcon>* images_;
    cmcCellCapsule opening_;
    CellRect rect_{};
    std::unique_ptr<cuiSheet> sheet_;
    PopupOpen::Scope popupOpen_;
    bool ended_ = false;
    bool pressed_ = false;
};

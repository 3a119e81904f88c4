#pragma once
// The panel that carries a whole overlay sheet in a small dialog: an 8-pixel border between an
// outer raised bevel and an inner lowered one, the sheet inside without scroll bars.
#include <QIcon>
#include <QList>
#include <memory>
#include <string>

class QFrame;
class QWidget;
class cmcGTex;
class cuiSheet;

struct SheetPanel {
    QFrame* outer = nullptr;  // what the dialog lays out
    QFrame* inner = nullptr;  // its client area is the sheet
    std::unique_ptr<cuiSheet> sheet;

    // The sheet knows its full size only once it has been laid out, which happens when it shows:
    // the client area then becomes the whole sheet, even when it is wider than the screen.
    void FitToSheet() const;
};

// Builds the sheet `sheetName` of `store` inside a new panel of `parent`; a sheet only to be read
// is built in popup mode, one to be edited as a page.
enum class PanelSheet { ReadOnly, Editable };
SheetPanel BuildSheetPanel(QWidget* parent, cmcGTex& store, const std::string& sheetName, const QList<QIcon>* images,
                           PanelSheet use);

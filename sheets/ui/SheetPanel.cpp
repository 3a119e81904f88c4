/*
 * Builds a sheet inside two bevels: a raised outer frame with an eight-pixel border around a
 * sunken inner frame that holds the sheet with no margins. The sheet is made from its name, marked
 * read-only or not, built, and stripped of its scroll bars. FitToSheet then gives the inner frame
 * the sheet's needed size, so the whole sheet shows.
 */
#include "sheets/ui/SheetPanel.h"

#include <QFrame>
#include <QVBoxLayout>

#include "sheets/ui/CreateSheet.h"
#include "sheets/ui/cuiSheet.h"

namespace {

constexpr int PanelBorder = 8;
constexpr int BevelWidth = 2;

QFrame* Bevel(QWidget* parent, QFrame::Shadow shadow)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(BevelWidth);
    return frame;
}

} // namespace

SheetPanel BuildSheetPanel(QWidget* parent, cmcGTex& store, const std::string& sheetName, const QList<QIcon>* images,
                           PanelSheet use)
{
    SheetPanel built;
    built.outer = Bevel(parent, QFrame::Raised);
    built.inner = Bevel(built.outer, QFrame::Sunken);
    auto* outerLayout = new QVBoxLayout(built.outer);
    outerLayout->setContentsMargins(PanelBorder, PanelBorder, PanelBorder, PanelBorder);
    outerLayout->addWidget(built.inner);
    auto* innerLayout = new QVBoxLayout(built.inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);

    built.sheet = CreateSheet(built.inner, sheetName, store, images);
    // The sheet is marked as a popup exactly when the panel is read-only.
    built.sheet->SetPopup(use == PanelSheet::ReadOnly);
    built.sheet->Build();
    // The scroll bars go only after Build has made the grid, and with none the frame has to be
    // sized to the sheet instead.
    built.sheet->Grid().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    built.sheet->Grid().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    innerLayout->addWidget(built.sheet.get());
    return built;
}

void SheetPanel::FitToSheet() const
{
    // Call after Build, since the needed size comes from the built sheet; the outer frame's layout
    // adds its border around this size.
    inner->setFixedSize(sheet->NeededSize());
}

#include "sheets/ui/cuiInformation.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "base/Globals.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"
#include "sheets/ui/CreateSheet.h"

namespace {
constexpr int PanelBorder = 8;
constexpr int BevelWidth = 2;
constexpr int ButtonMargin = 5;
// Room below the panel: the button's height and this much.
constexpr int ButtonRoom = 10;

QFrame* Bevel(QWidget* parent, QFrame::Shadow shadow)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(BevelWidth);
    return frame;
}
} // namespace

cuiInformation::cuiInformation(QWidget* owner, const QString& caption)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), owner_(owner)
{
    // Not the owner's child: disabling the owner would disable the dialog with it. It still
    // stays above the owner.
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    if (owner) {
        create();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}

cuiInformation* cuiInformation::Open(QWidget* owner, const QString& caption, cmcGTex& store,
                                     const std::string& sheetName, const QList<QIcon>* images)
{
    auto* dialog = new cuiInformation(owner, caption);
    dialog->Build(store, sheetName, images);
    if (owner)
        owner->setEnabled(false);
    dialog->show();
    dialog->FitToSheet();
    dialog->ok_->setFocus();
    return dialog;
}

void cuiInformation::Build(cmcGTex& store, const std::string& sheetName, const QList<QIcon>* images)
{
    QFrame* outer = Bevel(this, QFrame::Raised);
    QFrame* panel = Bevel(outer, QFrame::Sunken);
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(PanelBorder, PanelBorder, PanelBorder, PanelBorder);
    outerLayout->addWidget(panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    sheet_ = CreateSheet(panel, sheetName, store, images);
    sheet_->SetPopup(true);
    sheet_->Build();
    sheet_->Grid().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet_->Grid().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelLayout->addWidget(sheet_.get());
    panel_ = panel;

    ok_ = new QPushButton(FromCp1252(Globals::Lang().Line("GI_AppInd_Button_OkCancel")), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, ButtonMargin, ButtonMargin);
    layout->setSpacing(ButtonRoom / 2);
    layout->addWidget(outer);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The sheet knows its full size only once it has been laid out, which happens when it shows.
void cuiInformation::FitToSheet()
{
    // The panel's client area is the whole sheet, even when it is wider than the screen.
    panel_->setFixedSize(sheet_->NeededSize());
    layout()->activate();
    CenterOverOwner(*this, owner_);
}


cuiInformation::~cuiInformation()
{
    sheet_.reset();
    if (owner_) {
        owner_->setEnabled(true);
        owner_->setFocus();
    }
}

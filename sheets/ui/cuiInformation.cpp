/*
 * Shows a read-only overlay sheet in a parentless dialog with one OK button. Open builds the sheet
 * panel and the button, disables the owner, shows the dialog, then sizes it to the sheet and
 * centres it over the owner. Closing deletes the dialog, and its destructor drops the sheet, then
 * re-enables and refocuses the owner.
 */
#include "sheets/ui/cuiInformation.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "base/Globals.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"
#include "sheets/ui/cuiSheet.h"

namespace {
constexpr int ButtonMargin = 5;
// Room below the panel: the button's height and this much.
constexpr int ButtonRoom = 10;
} // namespace

cuiInformation::cuiInformation(QWidget* owner, const QString& caption)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), owner_(owner)
{
    // Not the owner's child: disabling the owner would disable the dialog with it. It still
    // stays above the owner.
    setWindowTitle(caption);
    // Closing deletes the dialog, so the destructor always runs and gives the owner back its
    // input.
    setAttribute(Qt::WA_DeleteOnClose);
    if (owner) {
        // windowHandle() is null until the native window exists, so it is created here before the
        // transient parent is set.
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
    // Sizing runs after show(), so the dialog is centred with its final size.
    dialog->FitToSheet();
    dialog->ok_->setFocus();
    return dialog;
}

void cuiInformation::Build(cmcGTex& store, const std::string& sheetName, const QList<QIcon>* images)
{
    panel_ = BuildSheetPanel(this, store, sheetName, images, PanelSheet::ReadOnly);
    ok_ = new QPushButton(FromCp1252(Globals::Lang().Line("GI_AppInd_Button_OkCancel")), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, ButtonMargin, ButtonMargin);
    layout->setSpacing(ButtonRoom / 2);
    layout->addWidget(panel_.outer);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void cuiInformation::FitToSheet()
{
    panel_.FitToSheet();
    // Applies the fixed size at once, so centring uses the new size and not the old one.
    layout()->activate();
    CenterOverOwner(*this, owner_);
}


cuiInformation::~cuiInformation()
{
    // The sheet goes while the dialog is still whole, before the owner is enabled and focused
    // again.
    panel_.sheet.reset();
    if (owner_) {
        owner_->setEnabled(true);
        owner_->setFocus();
    }
}

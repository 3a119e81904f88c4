/*
 * Runs the language window as a modeless dialog that deletes itself when closed. Open sets the
 * settings' language number, remembers it, builds the sheet panel and buttons, disables the owner
 * and shows the window centred over it. The sheet changes settings.language directly. Accepting
 * runs Confirm, which calls the Change callback only when that number moved; rejecting runs
 * Restore, which puts the remembered number back. The destructor drops the sheet, then enables and
 * focuses the owner again.
 */
#include "core/ui/cuiLanguage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "base/Globals.h"
#include "core/indEnviron.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"
#include "sheets/ui/cuiSheet.h"

namespace {

constexpr const char* SheetName = "GI_Sheet_LanguageSel";
constexpr const char* ButtonCaptions = "GI_AppInd_Button_OkCancel";
constexpr int OkCaption = 0;
constexpr int CancelCaption = 1;
constexpr int ButtonMargin = 5;
constexpr int ButtonGap = 10;

QString Caption(const char* key, int line) { return FromCp1252(Globals::Lang().Line(key, line)); }

} // namespace

cuiLanguage::cuiLanguage(QWidget* owner, indEnviron& settings, Change change)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), owner_(owner),
      settings_(settings), change_(std::move(change))
{
    // Not the owner's child, so that disabling the owner leaves this window enabled.
    setWindowTitle(Caption("GI_Sys_AppTitle", 0));
    // Any close deletes the window and runs the destructor, which enables the owner again; the
    // pointer Open returns is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    if (owner) {
        // create() makes the native window now, so windowHandle() is non-null and the transient
        // parent can be set.
        create();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    connect(this, &QDialog::accepted, this, &cuiLanguage::Confirm);
    connect(this, &QDialog::rejected, this, &cuiLanguage::Restore);
}

cuiLanguage* cuiLanguage::Open(QWidget* owner, indEnviron& settings, int inUse, Change change,
                               const QList<QIcon>* images)
{
    settings.language = inUse;
    auto* window = new cuiLanguage(owner, settings, std::move(change));
    // OK and Cancel compare against this copy, so Cancel puts back exactly `inUse`.
    window->remembered_ = inUse;
    window->Build(images);
    if (owner)
        owner->setEnabled(false);
    window->show();
    // The sheet is fitted and the layout activated only after show(), so the centring below uses
    // the final size.
    window->panel_.FitToSheet();
    window->layout()->activate();
    CenterOverOwner(*window, owner);
    window->panel_.sheet->Grid().setFocus();
    return window;
}

void cuiLanguage::Build(const QList<QIcon>* images)
{
    panel_ = BuildSheetPanel(this, Globals::Lang(), SheetName, images, PanelSheet::Editable);
    ok_ = new QPushButton(Caption(ButtonCaptions, OkCaption), this);
    ok_->setDefault(true);
    // OK is the default button for Enter, and setAutoDefault(false) on both buttons keeps focus on
    // Cancel from making Cancel the default.
    ok_->setAutoDefault(false);
    cancel_ = new QPushButton(Caption(ButtonCaptions, CancelCaption), this);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(ButtonGap);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, ButtonMargin, ButtonMargin);
    layout->setSpacing(ButtonGap / 2);
    layout->addWidget(panel_.outer);
    layout->addLayout(buttons);
    // SetFixedSize fixes the window at the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void cuiLanguage::Confirm()
{
    // An empty callback, or a number that is back to its opening value, lets OK simply close the
    // window.
    if (settings_.language != remembered_ && change_)
        change_();
}

void cuiLanguage::Restore()
{
    settings_.language = remembered_;
}

cuiLanguage::~cuiLanguage()
{
    panel_.sheet.reset();
    if (owner_) {
        owner_->setEnabled(true);
        owner_->activateWindow();
        owner_->setFocus();
    }
}

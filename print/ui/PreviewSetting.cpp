/*
 * Builds the Setting dialog with absolute positions: a label and a size list in one row, OK and
 * Cancel below, and the dialog fixed to enclose them with Spacing all round. The list holds
 * PrintFontItems entries numbered from 1, and its index is mapped to and from a print font size by
 * ItemOfPrintFont and PrintFontOfItem.
 */
#include "print/ui/PreviewSetting.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "print/PreviewRules.h"
#include "platform/ui/Screens.h"

namespace {

constexpr int Spacing = 10;
const char* const WidestItem = "WWW";

} // namespace

PreviewSetting::PreviewSetting(QWidget* preview, cmcGTex& store, int fontSize) : QDialog(preview)
{
    setWindowTitle(QStringLiteral("Setting"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* label = new QLabel(QStringLiteral("Font Size: "), this);
    label->move(Spacing, Spacing);
    label->adjustSize();

    sizes_ = new QComboBox(this);
    sizes_->setObjectName(QStringLiteral("fontSizes"));
    for (int item = 0; item < PrintFontItems; ++item)
        sizes_->addItem(QString::number(item + 1));
    sizes_->setCurrentIndex(ItemOfPrintFont(fontSize));
    sizes_->adjustSize();
    // The list is at least twice the width of WidestItem in its own font, even if adjustSize left
    // it narrower.
    sizes_->setFixedWidth(std::max(sizes_->width(), 2 * sizes_->fontMetrics().horizontalAdvance(WidestItem)));
    sizes_->move(label->x() + label->width() + Spacing, Spacing);

    auto* ok = new QPushButton(FromCp1252(store.Line("GI_AppInd_Button_OkCancel", 0)), this);
    auto* cancel = new QPushButton(FromCp1252(store.Line("GI_AppInd_Button_OkCancel", 1)), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    // The buttons start Spacing below whichever of label and list reaches lower.
    const int buttonsTop = std::max(label->y() + label->height(), sizes_->y() + sizes_->height()) + Spacing;
    const QFontMetrics metrics = ok->fontMetrics();
    // Both buttons take the width of an overlay text measured in the button font, and twice the
    // font's line height.
    const QSize button(metrics.horizontalAdvance(FromCp1252(store.Line("GI_AppInd_Opt_ComSel_SizeOfButtons", 0))),
                       2 * metrics.height());
    ok->setGeometry(Spacing, buttonsTop, button.width(), button.height());
    cancel->setGeometry(ok->x() + button.width() + Spacing, buttonsTop, button.width(), button.height());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The width reaches past whichever ends further right, the Cancel button or the list, plus
    // Spacing.
    setFixedSize(std::max(cancel->x() + cancel->width(), sizes_->x() + sizes_->width()) + Spacing,
                 buttonsTop + button.height() + Spacing);
    if (preview)
        CenterOverOwner(*this, preview);
}

int PreviewSetting::FontSize() const
{
    return PrintFontOfItem(sizes_->currentIndex());
}

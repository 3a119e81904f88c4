/*
 * Builds the printing dialog from three lines of DialogTexts: title, message and button caption.
 * All sizes follow the label: the button is 1.2 label widths wide, the window two label widths by
 * three label-plus-button heights, the label two label heights from the top and the button one and
 * a half button heights above the bottom.
 */
#include "print/ui/PrintingDialog.h"

#include <QLabel>
#include <QPushButton>

#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"

namespace {

const std::string DialogTexts = "GI_Sys_Printer_PrintingDialog";
constexpr double ButtonWidthPerLabel = 1.2;
constexpr double ButtonBottomGap = 1.5;

} // namespace

PrintingDialog::PrintingDialog(QWidget* owner, cmcGTex& store, bool& cancel) : QDialog(owner)
{
    setWindowTitle(FromCp1252(store.Line(DialogTexts, 0)));
    // The title bar gets no close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    auto* label = new QLabel(FromCp1252(store.Line(DialogTexts, 1)), this);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    auto* button = new QPushButton(FromCp1252(store.Line(DialogTexts, 2)), this);
    button->setObjectName(QStringLiteral("cancel"));
    button->setDefault(true);
    button->adjustSize();
    button->resize(static_cast<int>(ButtonWidthPerLabel * label->width()), button->height());
    connect(button, &QPushButton::clicked, this, [&cancel] { cancel = true; });

    const QSize client(2 * label->width(), 3 * (label->height() + button->height()));
    setFixedSize(client);
    label->move((client.width() - label->width()) / 2, 2 * label->height());
    button->move((client.width() - button->width()) / 2,
                 client.height() - static_cast<int>(ButtonBottomGap * button->height()));
    if (owner)
        CenterOverOwner(*this, owner);
}

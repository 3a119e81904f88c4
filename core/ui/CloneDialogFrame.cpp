/*
 * Base dialog for the small clone prompts. The constructor sets the caption, the notice, and OK
 * and Cancel buttons from overlay keys. A subclass calls AddInput for each input, then Finish
 * once; Finish measures the last widget added, places the gap and the buttons, and fixes the size.
 * accept closes only when the subclass's Check agrees, and Refuse reports a bad input and returns
 * focus to it.
 */
#include "core/ui/CloneDialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {
// Accelerator characters are not wanted in the notice.
QLabel* NoticeLabel(const std::string& body)
{
    // Plain text keeps "&" and any markup in the notice shown as written.
    auto* label = new QLabel(FromCp1252(body));
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

CloneDialogFrame::CloneDialogFrame(QWidget* owner, const Keys& keys)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      layout_(new QVBoxLayout(this))
{
    cmcGTex& lang = Globals::Lang();
    setWindowTitle(FromCp1252(lang.Line(keys.caption)));
    // The margin on every side is one line of the dialog's font.
    const int margin = fontMetrics().height();
    layout_->setContentsMargins(margin, margin, margin, margin);
    layout_->addWidget(NoticeLabel(lang.Body(keys.notice)));
    ok_ = new QPushButton(FromCp1252(lang.Line(keys.buttons, 0)));
    cancel_ = new QPushButton(FromCp1252(lang.Line(keys.buttons, 1)));
    // Both buttons are as wide as the sample text under buttonSize and two lines high.
    const int buttonWidth = fontMetrics().horizontalAdvance(FromCp1252(lang.Line(keys.buttonSize)));
    for (QPushButton* button : {ok_, cancel_})
        button->setFixedSize(buttonWidth, 2 * fontMetrics().height());
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CloneDialogFrame::accept);
    connect(cancel_, &QPushButton::clicked, this, &CloneDialogFrame::reject);
}

void CloneDialogFrame::AddInput(QWidget* input) { layout_->addWidget(input); }

void CloneDialogFrame::Finish(int inputHeights)
{
    // The last widget in the layout, the final input or the notice if none was added, sets the
    // unit of the gap.
    QWidget* last = layout_->itemAt(layout_->count() - 1)->widget();
    // The layout puts its spacing between the input and the buttons too; it is part of the gap.
    layout_->addSpacing(inputHeights * last->sizeHint().height() - std::max(layout_->spacing(), 0));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout_->addLayout(buttons);
    // A fixed-size constraint fits the window to its contents and stops resizing.
    layout_->setSizeConstraint(QLayout::SetFixedSize);
}

void CloneDialogFrame::accept()
{
    // When Check refuses, the dialog stays open for correction.
    if (Check())
        QDialog::accept();
}

void CloneDialogFrame::Refuse(const char* key, QWidget* input)
{
    ShowAppMessage(Globals::Lang().Body(key), mb::IconStop);
    input->setFocus();
}

int CloneDialogFrame::TextWidth(const char* sample) const { return fontMetrics().horizontalAdvance(sample); }

// Turns off input-method composition on the widget.
void PlainInput(QWidget* input) { input->setAttribute(Qt::WA_InputMethodEnabled, false); }

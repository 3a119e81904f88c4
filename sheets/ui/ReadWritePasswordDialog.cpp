/*
 * Builds the modal read/write password dialog: a notice, two boxes starting with the current
 * password, and OK and Cancel buttons, laid out in a fixed-size grid and centred over the owner.
 * OK goes through accept, which closes the dialog only when AcceptsReadWritePassword takes the two
 * boxes; otherwise a stop message is shown and the focus returns to the first box. DialogPasswords
 * runs the dialog and returns the first box's text through ToCp1252, or nothing when it was not
 * accepted.
 */
#include "sheets/ui/ReadWritePasswordDialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"
#include "sheets/ReadWritePassword.h"

namespace {

// The boxes are as wide as this sample; the buttons sit this many box heights below the first box.
const char* const EntrySample = "****************WWWW";
// The buttons row sits below a spacer row (5 - 2) box heights tall, so with the password and
// confirmation rows it lands five box heights below the first box.
constexpr int ButtonDistance = 5;

QLabel* MakeLabel(const std::string& key, QWidget* parent)
{
    auto* label = new QLabel(FromCp1252(Globals::Lang().Body(key)), parent);
    // Plain text, so a language string that looks like markup is shown as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* MakeEntry(const std::string& current, QWidget* parent)
{
    auto* entry = new QLineEdit(parent);
    // The box cannot take more characters than ReadWritePasswordLength. Input methods are switched
    // off, so only directly typed keys reach it.
    entry->setMaxLength(static_cast<int>(ReadWritePasswordLength));
    entry->setText(FromCp1252(current));
    entry->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The box is at least as wide as the sample string in its own font.
    entry->setMinimumWidth(entry->fontMetrics().horizontalAdvance(EntrySample));
    return entry;
}

QPushButton* MakeButton(int line, int width, QWidget* parent)
{
    auto* button = new QPushButton(FromCp1252(Globals::Lang().Line("GI_AppInd_Opt_RdWrPwr_Buttons", line)), parent);
    button->setFixedWidth(width);
    return button;
}

} // namespace

ReadWritePasswordDialog::ReadWritePasswordDialog(QWidget* owner, const std::string& current)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    cmcGTex& lang = Globals::Lang();
    setWindowTitle(FromCp1252(lang.Line("GI_AppInd_Opt_RdWrPwd_Caption", 0)));
    setModal(true);
    const QFontMetrics metrics = fontMetrics();
    // One font height serves as the margin on every side.
    const int margin = metrics.height();

    entry_ = MakeEntry(current, this);
    confirmation_ = MakeEntry(current, this);
    // Both buttons take the width of a sizing string from the language store, so they match each
    // other in any language.
    const int buttonWidth = metrics.horizontalAdvance(FromCp1252(lang.Line("GI_AppInd_Opt_RdWrPwd_SizeOfButtons", 0)));
    ok_ = MakeButton(0, buttonWidth, this);
    cancel_ = MakeButton(1, buttonWidth, this);
    // OK is the default, so Return in either box also goes through accept and its check.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(margin, margin, margin, margin);
    // SetFixedSize holds the dialog at the layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(MakeLabel("GI_AppInd_Opt_RdWrPwd_Notice", this), 0, 0, 1, 2);
    grid->addWidget(MakeLabel("GI_AppInd_Opt_RdWrPwd_Password", this), 1, 0);
    grid->addWidget(entry_, 1, 1);
    grid->addWidget(MakeLabel("GI_AppInd_Opt_RdWrPwd_Confirm", this), 2, 0);
    grid->addWidget(confirmation_, 2, 1);
    grid->setRowMinimumHeight(3, (ButtonDistance - 2) * entry_->sizeHint().height());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 4, 0, 1, 2);

    adjustSize();
    // The dialog is sized before centring, so the centring uses its final size.
    CenterOverOwner(*this, owner);
}

std::string ReadWritePasswordDialog::Password() const
{
    return ToCp1252(entry_->text());
}

void ReadWritePasswordDialog::accept()
{
    // Both boxes are compared as the image keeps them, after ToCp1252.
    if (AcceptsReadWritePassword(Password(), ToCp1252(confirmation_->text()))) {
        QDialog::accept();
        return;
    }
    // QDialog::accept is not called, so exec keeps running and both boxes keep their text.
    ShowAppMessage(Globals::Lang().Body("GI_AppInd_Opt_ClonePwd_OutofRange"), mb::IconStop);
    entry_->setFocus();
}

std::optional<std::string> DialogPasswords::AskReadWritePassword(const std::string& current)
{
    ReadWritePasswordDialog dialog(owner_, current);
    // Cancel, the close button or Escape end exec without Accepted, and no password is returned.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog still exists here, so its first box can be read after exec returns.
    return dialog.Password();
}

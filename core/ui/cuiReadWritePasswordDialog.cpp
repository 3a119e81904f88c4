/*
 * Asks for the clone read/write password twice: both boxes start with the current one, and OK
 * passes only when CloneDialogRules finds no problem with the pair. AskReadWritePassword shows it
 * modally and returns the first box's text, or nothing when cancelled.
 */
#include "core/ui/cuiReadWritePasswordDialog.h"

#include <QLabel>
#include <QLineEdit>

#include "base/Globals.h"
#include "core/CloneDialogRules.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/Screens.h"

namespace {
const CloneDialogFrame::Keys DialogKeys{"GI_AppInd_Opt_RdWrPwd_Caption", "GI_AppInd_Opt_RdWrPwd_Notice",
                                        "GI_AppInd_Opt_RdWrPwr_Buttons", "GI_AppInd_Opt_RdWrPwd_SizeOfButtons"};
constexpr char EditSample[] = "****************WWWW";
constexpr int ButtonsBelow = 5; // input heights between the second box and the buttons

QLabel* BoxLabel(const char* key)
{
    auto* label = new QLabel(FromCp1252(Globals::Lang().Body(key)));
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

cuiReadWritePasswordDialog::cuiReadWritePasswordDialog(QWidget* owner, const std::string& current)
    : CloneDialogFrame(owner, DialogKeys), entry_(new QLineEdit), confirmation_(new QLineEdit)
{
    for (QLineEdit* box : {entry_, confirmation_}) {
        box->setMaxLength(CloneDialogRules::MaxPassword);
        // Both boxes hold the current password, so OK without typing offers it unchanged.
        box->setText(FromCp1252(current));
        box->setFixedWidth(TextWidth(EditSample));
        PlainInput(box);
    }
    AddInput(BoxLabel("GI_AppInd_Opt_RdWrPwd_Password"));
    AddInput(entry_);
    AddInput(BoxLabel("GI_AppInd_Opt_RdWrPwd_Confirm"));
    AddInput(confirmation_);
    Finish(ButtonsBelow);
    // Sized first so that centring over the owner uses the dialog's final size.
    adjustSize();
    CenterOverOwner(*this, owner);
}

std::string cuiReadWritePasswordDialog::Password() const { return ToCp1252(entry_->text()); }

bool cuiReadWritePasswordDialog::Check()
{
    // A problem comes back as a text key; Refuse shows it and sends the focus to the first box.
    if (const char* problem = CloneDialogRules::ReadWritePasswordProblem(Password(), ToCp1252(confirmation_->text()))) {
        Refuse(problem, entry_);
        return false;
    }
    return true;
}

std::optional<std::string> DialogPasswords::AskReadWritePassword(const std::string& current)
{
    cuiReadWritePasswordDialog dialog(owner_, current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The first box's text; Check has already compared it with the confirmation.
    return dialog.Password();
}

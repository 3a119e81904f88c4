/*
 * Builds the clone-password dialog on the shared CloneDialogFrame: one masked edit box, sized from
 * a sample string and capped at CloneDialogRules::MaxPassword characters. The frame calls Check
 * when OK is pressed, and AskClonePassword runs the dialog and returns the text as Windows-1252.
 */
#include "core/ui/cuiClonePasswordDialog.h"

#include <QLineEdit>

#include "core/CloneDialogRules.h"
#include "platform/ui/Cp1252.h"

namespace {
const CloneDialogFrame::Keys DialogKeys{"GI_AppInd_Opt_ClonePwd_Caption", "GI_AppInd_Opt_ClonePwd_Notice",
                                  "GI_AppInd_Opt_ClonePwd_Buttons", "GI_AppInd_Opt_ClonePwd_SizeOfButtons"};
constexpr char EditSample[] = "****************WWWW";
constexpr int ButtonsBelow = 4; // input heights between the edit box and the buttons
} // namespace

cuiClonePasswordDialog::cuiClonePasswordDialog(QWidget* owner) : CloneDialogFrame(owner, DialogKeys), edit_(new QLineEdit)
{
    edit_->setEchoMode(QLineEdit::Password);
    edit_->setMaxLength(CloneDialogRules::MaxPassword);
    // The box is as wide as TextWidth measures the sample string, whatever the password holds.
    edit_->setFixedWidth(TextWidth(EditSample));
    PlainInput(edit_);
    AddInput(edit_);
    Finish(ButtonsBelow);
}

std::string cuiClonePasswordDialog::Password() const { return ToCp1252(edit_->text()); }

bool cuiClonePasswordDialog::Check()
{
    // A non-null problem is handed to Refuse together with the edit box, and false turns the OK
    // down.
    if (const char* problem = CloneDialogRules::ClonePasswordProblem(Password())) {
        Refuse(problem, edit_);
        return false;
    }
    return true;
}

std::optional<std::string> AskClonePassword(QWidget* owner)
{
    cuiClonePasswordDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Password();
}

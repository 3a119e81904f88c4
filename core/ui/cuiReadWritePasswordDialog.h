#pragma once
// The read/write password dialog of the password cells: the password twice, both boxes starting
// with the current one and showing their text; OK takes it only when
// CloneDialogRules::ReadWritePasswordProblem finds nothing.
#include <optional>
#include <string>

#include "core/ui/CloneDialogFrame.h"
#include "model/CellServices.h"

class QLineEdit;

class cuiReadWritePasswordDialog : public CloneDialogFrame {
    Q_OBJECT
public:
    cuiReadWritePasswordDialog(QWidget* owner, const std::string& current);

    // What the first box holds, as the image keeps it.
    std::string Password() const;

    QLineEdit* Entry() const { return entry_; }
    QLineEdit* Confirmation() const { return confirmation_; }

protected:
    bool Check() override;

private:
    QLineEdit* entry_;
    QLineEdit* confirmation_;
};

// The dialog as the cells ask for it, owned by `owner` (the main window).
class DialogPasswords final : public PasswordDialog {
public:
    explicit DialogPasswords(QWidget* owner) : owner_(owner) {}

    std::optional<std::string> AskReadWritePassword(const std::string& current) override;

private:
    QWidget* owner_;
};

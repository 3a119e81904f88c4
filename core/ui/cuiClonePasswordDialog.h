#pragma once
// Asks for the clone password of a locked radio: 1 to 16 characters, shown as stars, and only
// a password the cable link can carry.
#include <optional>
#include <string>

#include "core/ui/CloneDialogFrame.h"

class QLineEdit;

class cuiClonePasswordDialog : public CloneDialogFrame {
    Q_OBJECT
public:
    explicit cuiClonePasswordDialog(QWidget* owner);

    // The password once OK accepted it.
    std::string Password() const;

protected:
    bool Check() override;

private:
    QLineEdit* edit_;
};

// Shows the dialog modally; nothing when cancelled.
std::optional<std::string> AskClonePassword(QWidget* owner);

#pragma once
// The read/write password dialog of the password cells: the password twice, both boxes starting
// with the current one. OK takes it only when the two agree and the image can hold it (see
// AcceptsReadWritePassword); otherwise the user is told and stays in the dialog.
#include <QDialog>
#include <optional>
#include <string>

#include "model/CellServices.h"

class QLineEdit;
class QPushButton;

class ReadWritePasswordDialog : public QDialog {
public:
    // Modal, over `owner` (the main window).
    ReadWritePasswordDialog(QWidget* owner, const std::string& current);

    // What the first box holds, as the image keeps it.
    std::string Password() const;

    QLineEdit& Entry() const { return *entry_; }
    QLineEdit& Confirmation() const { return *confirmation_; }
    QPushButton& OkButton() const { return *ok_; }
    QPushButton& CancelButton() const { return *cancel_; }

    void accept() override;

private:
    QLineEdit* entry_;
    QLineEdit* confirmation_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// The dialog as the cells ask for it.
class DialogPasswords final : public PasswordDialog {
public:
    // The dialogs are owned by `owner` (the main window).
    explicit DialogPasswords(QWidget* owner) : owner_(owner) {}

    std::optional<std::string> AskReadWritePassword(const std::string& current) override;

private:
    QWidget* owner_;
};

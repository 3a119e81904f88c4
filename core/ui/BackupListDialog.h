#pragma once
// Clone › Restore a backup...: the backups of the radio on the port, newest first, with a switch
// that shows the backups of every radio in the folder; Write takes the one selected (a double
// click too), Cancel nothing.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/BackupList.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class BackupListDialog final : public QDialog {
public:
    // `serial`: the radio's serial number; `folder`: where the backups are.
    BackupListDialog(QWidget* owner, std::vector<BackupEntry> entries, const std::string& serial,
                     const std::string& folder);

    QTreeWidget& List() { return *list_; }
    QCheckBox& ShowAll() { return *showAll_; }
    QPushButton* WriteButton() const { return write_; }
    // The path of the backup selected; nothing when none is.
    std::optional<std::string> Chosen() const;

private:
    void Fill();

    std::vector<BackupEntry> entries_;
    std::vector<BackupEntry> shown_;
    std::string folder_;
    QLabel* note_;
    QCheckBox* showAll_;
    QTreeWidget* list_;
    QPushButton* write_ = nullptr;
};

// Shows the dialog modal; the path of the backup chosen, or nothing.
std::optional<std::string> AskBackup(QWidget* owner, std::vector<BackupEntry> entries, const std::string& serial,
                                     const std::string& folder);

/*
 * Lists backup entries in a two-column tree and returns the path of the one picked. Fill
 * recomputes shown_ from entries_ by the show-all switch, and each row stores its index into
 * shown_ under EntryRole. Chosen reads that index back, so a row without it (the "no backups"
 * placeholder) gives nothing and keeps Write disabled. AskBackup runs the dialog modally and
 * returns Chosen only when it is accepted.
 */
#include "core/ui/BackupListDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Globals.h"
#include "core/TreeRules.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr char TextsKey[] = "GI_Mess_SafeWrite_Restore";
// Lines of "GI_Mess_SafeWrite_Restore".
enum Line {
    // Indexes of the lines of the "GI_Mess_SafeWrite_Restore" text, passed to Text.
    Caption = 0, RadioNote = 1, ShowAllSwitch = 2, TakenTitle = 3, FileTitle = 4, WriteLabel = 5, CancelLabel = 6,
    NoBackups = 7
};
constexpr int EntryRole = Qt::UserRole;
constexpr QSize StartSize(620, 380);

// Formats one line of the restore text with `argument` put in, such as the serial number or the
// folder.
QString Text(int line, const std::string& argument = {})
{
    return FromCp1252(FormatTextAndNumber(Globals::Lang().Line(TextsKey, line), argument, 0));
}

} // namespace

BackupListDialog::BackupListDialog(QWidget* owner, std::vector<BackupEntry> entries, const std::string& serial,
                                   const std::string& folder)
    : QDialog(owner), entries_(std::move(entries)), folder_(folder), note_(new QLabel), showAll_(new QCheckBox),
      list_(new QTreeWidget)
{
    setWindowTitle(Text(Caption));
    note_->setWordWrap(true);
    note_->setText(Text(RadioNote, serial));
    showAll_->setText(Text(ShowAllSwitch));
    // Switching between this radio's backups and all of them rebuilds the list and resets the
    // selection.
    connect(showAll_, &QCheckBox::toggled, this, [this] { Fill(); });
    list_->setColumnCount(2);
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setHeaderLabels({Text(TakenTitle), Text(FileTitle)});
    // Enter or a double click closes the dialog only on a real backup row; on the placeholder it
    // does nothing.
    connect(list_, &QTreeWidget::itemActivated, this, [this] {
        if (Chosen())
            accept();
    });
    auto* buttons = new QDialogButtonBox;
    write_ = buttons->addButton(Text(WriteLabel), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(CancelLabel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Write follows the selection, disabled whenever the current row holds no backup index.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { write_->setEnabled(Chosen().has_value()); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(list_);
    layout->addWidget(showAll_);
    layout->addWidget(buttons);
    resize(StartSize);
    // Comes after write_ is assigned, because Fill enables or disables it.
    Fill();
}

void BackupListDialog::Fill()
{
    // shown_ is replaced before the rows are built, so each stored index refers to this list.
    shown_ = ShownBackups(entries_, showAll_->isChecked());
    list_->clear();
    for (std::size_t n = 0; n < shown_.size(); ++n) {
        auto* item = new QTreeWidgetItem(list_, {QString::fromStdString(shown_[n].taken),
                                                 QString::fromStdString(shown_[n].name)});
        item->setData(0, EntryRole, static_cast<qulonglong>(n));
    }
    if (shown_.empty())
        new QTreeWidgetItem(list_, {Text(NoBackups, folder_)});
    // The list is never empty here, so this selects the first backup or the placeholder.
    list_->setCurrentItem(list_->topLevelItem(0));
    write_->setEnabled(Chosen().has_value());
}

std::optional<std::string> BackupListDialog::Chosen() const
{
    const QTreeWidgetItem* item = list_->currentItem();
    const QVariant index = item ? item->data(0, EntryRole) : QVariant();
    if (!index.isValid())
        return std::nullopt;
    // The index is valid only against shown_ as left by the last Fill, which also rebuilt the
    // rows.
    return shown_[index.toULongLong()].path;
}

std::optional<std::string> AskBackup(QWidget* owner, std::vector<BackupEntry> entries, const std::string& serial,
                                     const std::string& folder)
{
    BackupListDialog dialog(owner, std::move(entries), serial, folder);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

/*
 * Builds the modal preview shown before a write: a note, the differences in a three-column tree,
 * and Write and Cancel buttons. Every fixed text is a line of one overlay entry. AskWritePreview
 * runs the dialog and tells whether the user chose Write.
 */
#include "core/ui/WritePreviewWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Globals.h"
#include "core/TreeRules.h"
#include "core/ui/DifferenceList.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr char TextsKey[] = "GI_Mess_SafeWrite_Preview";
// Lines of "GI_Mess_SafeWrite_Preview".
enum Line {
    Caption = 0, ChangesNote = 1, NoChangesNote = 2, SettingTitle = 3, RadioTitle = 4, WrittenTitle = 5,
    WriteLabel = 6, CancelLabel = 7, NoChanges = 8
};
constexpr int Columns = 3;
constexpr QSize StartSize(760, 480);

// The line is formatted with `argument`. Only the notes pass one, the backup text, and the other
// lines pass none.
QString Text(int line, const std::string& argument = {})
{
    return FromCp1252(FormatTextAndNumber(Globals::Lang().Line(TextsKey, line), argument, 0));
}

} // namespace

WritePreviewWindow::WritePreviewWindow(QWidget* owner, const ImageComparison& changes, const std::string& backup)
    : QDialog(owner), note_(new QLabel), list_(new QTreeWidget)
{
    setWindowTitle(Text(Caption));
    note_->setWordWrap(true);
    // With no rows the no-changes note is shown, and either note is formatted with `backup`.
    note_->setText(Text(changes.rows.empty() ? NoChangesNote : ChangesNote, backup));
    list_->setColumnCount(Columns);
    list_->setRootIsDecorated(true);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionResizeMode(QHeaderView::Interactive);
    list_->setHeaderLabels({Text(SettingTitle), Text(RadioTitle), Text(WrittenTitle)});
    FillDifferenceList(*list_, changes.rows, Text(NoChanges));
    auto* buttons = new QDialogButtonBox;
    write_ = buttons->addButton(Text(WriteLabel), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(Text(CancelLabel), QDialogButtonBox::RejectRole);
    // The two roles end exec with Accepted or Rejected, which AskWritePreview reads.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // Columns are sized after the list is filled and the dialog has its start size, so their
    // widths follow the texts shown.
    resize(StartSize);
    for (int column = 0; column < Columns; ++column)
        list_->resizeColumnToContents(column);
}

bool AskWritePreview(QWidget* owner, const ImageComparison& changes, const std::string& backup)
{
    WritePreviewWindow window(owner, changes, backup);
    // Any way of closing other than Write, including the window's close button, counts as not
    // writing.
    return window.exec() == QDialog::Accepted;
}

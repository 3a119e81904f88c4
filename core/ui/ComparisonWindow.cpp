/*
 * Shows one ImageComparison at a time in a tool window that is reused. Show stores the comparison,
 * then Fill sets the caption, the column titles, the shared-pages note and the rows through
 * FillDifferenceList. After that the window is shown, sized and raised. Activating a row maps its
 * DifferenceRowRole index back into comparison_.rows and hands rows with a descriptor to goTo_.
 * Copy and SaveAsText both take Lines, built from the stored comparison.
 */
#include "core/ui/ComparisonWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "core/DifferenceText.h"
#include "core/TreeRules.h"
#include "core/ui/DifferenceList.h"
#include "core/ui/FileDialogs.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"
#include "platform/AtomicFile.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr char TextsKey[] = "GI_Compare_Window";
constexpr char SaveDialogKey[] = "GI_Compare_SaveDialog";
// Lines of "GI_Compare_Window".
enum Line {
    // Indexes of the lines of "GI_Compare_Window"; Titles picks the column heads from these by
    // number.
    Caption = 0, SettingTitle = 1, DocumentTitle = 2, FileTitle = 3, SnapshotTitle = 4, NowTitle = 5, CopyButton = 6,
    SaveButton = 7, CloseButton = 8, NoDifferences = 9, SaveFailed = 10
};
constexpr int Columns = 3;
constexpr QSize StartSize(760, 480);

QString Text(int line, const std::string& argument = {})
{
    return FromCp1252(FormatTextAndNumber(Globals::Lang().Line(TextsKey, line), argument, 0));
}

// The note and the difference lines are converted as UTF-8, unlike the overlay texts, which go
// through FromCp1252.
QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Qt::Tool makes a modeless tool window over the owner, so the main window stays usable.
ComparisonWindow::ComparisonWindow(QWidget* owner, FileDialogs& dialogs, std::string folder, GoTo goTo)
    : QDialog(owner, Qt::Tool), dialogs_(dialogs), folder_(std::move(folder)), goTo_(std::move(goTo)),
      note_(new QLabel), list_(new QTreeWidget)
{
    list_->setColumnCount(Columns);
    list_->setRootIsDecorated(true);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { Activated(item); });
    note_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox;
    connect(buttons->addButton(Text(CopyButton), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            [this] { Copy(); });
    connect(buttons->addButton(Text(SaveButton), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            [this] { SaveAsText(); });
    connect(buttons->addButton(Text(CloseButton), QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(StartSize);
}

void ComparisonWindow::ShowFileComparison(ImageComparison comparison, const std::string& fileName)
{
    // The clone file's name fills the caption, and the columns are titled document and file.
    Show(std::move(comparison), {fileName, DocumentTitle, FileTitle});
}

void ComparisonWindow::ShowSnapshotComparison(ImageComparison comparison)
{
    // The snapshot title fills the caption, and the columns are titled snapshot and now.
    Show(std::move(comparison), {Globals::Lang().Line(TextsKey, SnapshotTitle), SnapshotTitle, NowTitle});
}

void ComparisonWindow::Show(ImageComparison comparison, const Titles& titles)
{
    // The comparison is stored before Fill, which reads comparison_ to build the note and the
    // rows.
    comparison_ = std::move(comparison);
    Fill(titles);
    show();
    // Widths once shown, when the indentation of the rows under their page is known.
    for (int column = 0; column < Columns; ++column)
        list_->resizeColumnToContents(column);
    raise();
    activateWindow();
}

void ComparisonWindow::Fill(const Titles& titles)
{
    setWindowTitle(Text(Caption, titles.compared));
    list_->setHeaderLabels({Text(SettingTitle), Text(titles.first), Text(titles.second)});
    const std::string note = SharedPagesNote(comparison_);
    note_->setText(Utf8(note).trimmed());
    // The note label is hidden when the comparison has no note.
    note_->setVisible(!note.empty());
    FillDifferenceList(*list_, comparison_.rows, Text(NoDifferences));
}

std::string ComparisonWindow::Lines() const
{
    return DifferenceLines(comparison_);
}

void ComparisonWindow::Copy()
{
    QApplication::clipboard()->setText(Utf8(Lines()));
}

void ComparisonWindow::SaveAsText()
{
    FileDialogs::Request request{folder_, ""};
    // The kind key selects the save dialog's own texts in FileDialogs.
    request.kind = SaveDialogKey;
    const std::optional<std::string> path = dialogs_.AskSave(this, request);
    if (!path)
        return;
    // Success is silent; a failed write shows a stop box naming the path.
    if (ReplaceFile(*path, Lines()) != FileReplace::Ok)
        ShowAppMessage(FormatTextAndNumber(Globals::Lang().Line(TextsKey, SaveFailed), *path, 0),
                       mb::Ok | mb::IconStop);
}

void ComparisonWindow::Activated(QTreeWidgetItem* item)
{
    const QVariant index = item->data(0, DifferenceRowRole);
    // Rows carrying no index under DifferenceRowRole are ignored.
    if (!index.isValid())
        return;
    const DifferenceRow& row = comparison_.rows[index.toULongLong()];
    // A row without a descriptor cannot be located on a page, so it is not passed on.
    if (!row.descriptor.empty())
        goTo_(row);
}

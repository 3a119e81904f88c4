/*
 * Builds the preview dialog of a channel import. Plan works the import out from the document, the
 * table and the placement, then refills both tree lists and the summary. It enables Apply only
 * when the planned import has no errors. Plan runs once at construction and again whenever the
 * placement choice toggles. document_ and table_ are held by reference, so they must outlive the
 * dialog; AskChannelImport gives them that life and moves the planned import out on accept.
 */
#include "core/ui/ChannelImportDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ImportPreview.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr QSize StartSize(760, 520);

QString Text(PreviewWord word) { return FromCp1252(PreviewText(word)); }

// The first row heads the columns, the others are items.
void Fill(QTreeWidget& list, const std::vector<std::vector<std::string>>& rows)
{
    list.clear();
    QStringList header;
    // `rows` must hold at least the header row, since front() is read without a check.
    for (const std::string& text : rows.front())
        header << FromCp1252(text);
    // The column count comes from the header alone.
    list.setColumnCount(static_cast<int>(header.size()));
    list.setHeaderLabels(header);
    // Starts at 1 because row 0 was the header.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        QStringList texts;
        for (const std::string& text : rows[row])
            texts << FromCp1252(text);
        new QTreeWidgetItem(&list, texts);
    }
}

QTreeWidget* MakeList()
{
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

} // namespace

ChannelImportDialog::ChannelImportDialog(QWidget* owner, const DocumentImages& document, const CsvTable& table,
                                         std::optional<ImportTarget> target)
    : QDialog(owner), document_(document), table_(table), target_(target), replaceAll_(new QRadioButton),
      addToBanks_(new QRadioButton), rows_(MakeList()), problems_(MakeList()), summary_(new QLabel)
{
    setWindowTitle(Text(PreviewWord::Title));
    replaceAll_->setText(Text(PreviewWord::ReplaceAll));
    addToBanks_->setText(Text(PreviewWord::AddToBanks));
    replaceAll_->setChecked(true);
    // The two radio buttons share a parent and exclude each other, so any change of choice toggles
    // replaceAll_; one connection covers both.
    connect(replaceAll_, &QRadioButton::toggled, this, [this] { Plan(); });
    auto* buttons = new QDialogButtonBox;
    apply_ = buttons->addButton(Text(PreviewWord::Apply), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(PreviewWord::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* choice = new QHBoxLayout;
    choice->addWidget(replaceAll_);
    choice->addWidget(addToBanks_);
    choice->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(new QLabel(Text(PreviewWord::RowsHeading)));
    layout->addWidget(rows_, 3);
    layout->addWidget(new QLabel(Text(PreviewWord::ProblemsHeading)));
    layout->addWidget(problems_, 2);
    layout->addWidget(summary_);
    layout->addWidget(buttons);
    resize(StartSize);
    // With a fixed target the choice means nothing, so both buttons are hidden and Plan uses the
    // target instead.
    if (target_) {
        replaceAll_->hide();
        addToBanks_->hide();
    }
    // Runs after apply_ is set, because Plan enables or disables it.
    Plan();
}

void ChannelImportDialog::Plan()
{
    const ImportPlacement chosen = replaceAll_->isChecked() ? ImportPlacement::ReplaceAll : ImportPlacement::AddToBanks;
    // The caller's target wins over the radio choice. For example, with no target and "add to
    // banks" checked, the plan uses ImportTarget{AddToBanks}.
    import_ = PlanChannelImport(document_, table_, target_ ? *target_ : ImportTarget{chosen});
    Fill(*rows_, PreviewRows(import_, table_));
    Fill(*problems_, PreviewProblems(import_));
    summary_->setText(FromCp1252(ImportSummary(import_)));
    // A plan with any error cannot be applied; the user can only change placement or cancel.
    apply_->setEnabled(!import_.HasErrors());
}

std::optional<ChannelImport> AskChannelImport(QWidget* owner, const DocumentImages& document, const CsvTable& table,
                                              std::optional<ImportTarget> target)
{
    ChannelImportDialog dialog(owner, document, table, target);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The planned import is moved out of the dialog, which goes out of scope right after.
    return dialog.TakeImport();
}

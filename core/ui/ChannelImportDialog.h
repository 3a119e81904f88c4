#pragma once
// The preview of a channel import: the rows it applies and every problem by row, column, value
// and reason, worked out again when the user switches between replacing all channels and adding
// to the banks. Apply stays disabled while any row has an error; Cancel applies nothing.
#include <QDialog>
#include <optional>

#include "core/ChannelImport.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class ChannelImportDialog final : public QDialog {
public:
    // `target`: a placement fixed by the caller (a paste at a slot), which hides the choice;
    // without it the choice starts on replacing all channels.
    ChannelImportDialog(QWidget* owner, const DocumentImages& document, const CsvTable& table,
                        std::optional<ImportTarget> target);

    QTreeWidget& Rows() { return *rows_; }
    QTreeWidget& Problems() { return *problems_; }
    QRadioButton& ReplaceAll() { return *replaceAll_; }
    QRadioButton& AddToBanks() { return *addToBanks_; }
    QPushButton& ApplyButton() { return *apply_; }
    const ChannelImport& Import() const { return import_; }
    ChannelImport TakeImport() { return std::move(import_); }

private:
    // Works the import out for the placement chosen and lists it.
    void Plan();

    const DocumentImages& document_;
    const CsvTable& table_;
    std::optional<ImportTarget> target_;
    ChannelImport import_;
    QRadioButton* replaceAll_;
    QRadioButton* addToBanks_;
    QTreeWidget* rows_;
    QTreeWidget* problems_;
    QLabel* summary_;
    QPushButton* apply_ = nullptr;
};

// Shows the preview modal; the import the user applies, nothing when cancelled.
std::optional<ChannelImport> AskChannelImport(QWidget* owner, const DocumentImages& document, const CsvTable& table,
                                              std::optional<ImportTarget> target);

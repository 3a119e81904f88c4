#pragma once
// The comparison window: the differences of two images grouped by page, in the language in use,
// each row its setting, the first image's text and the second's. A double click (or Enter) on a
// row shows its cell on its page; Copy puts the list on the clipboard as lines, Save as text
// writes the same lines to a file. It is a tool window beside the main window, so the pages can
// be looked at and worked on while it is open.
#include <QDialog>
#include <functional>
#include <string>

#include "core/ImageComparison.h"

class FileDialogs;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class ComparisonWindow final : public QDialog {
public:
    using GoTo = std::function<void(const DifferenceRow&)>;

    ComparisonWindow(QWidget* owner, FileDialogs& dialogs, std::string folder, GoTo goTo);

    // Shows a comparison, replacing what was shown: the document with the clone file `fileName`,
    // or the maintenance snapshot with the document now.
    void ShowFileComparison(ImageComparison comparison, const std::string& fileName);
    void ShowSnapshotComparison(ImageComparison comparison);

    QTreeWidget& List() { return *list_; }
    // The lines that Copy and Save as text give.
    std::string Lines() const;

private:
    // The caption's argument and the lines of "GI_Compare_Window" that title both images.
    struct Titles {
        std::string compared;
        int first;
        int second;
    };

    void Show(ImageComparison comparison, const Titles& titles);
    void Fill(const Titles& titles);
    void Copy();
    void SaveAsText();
    void Activated(QTreeWidgetItem* item);

    FileDialogs& dialogs_;
    std::string folder_;
    GoTo goTo_;
    ImageComparison comparison_;
    QLabel* note_;
    QTreeWidget* list_;
};

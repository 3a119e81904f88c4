#pragma once
// The question before a write: what the write changes in the radio, setting by setting and
// grouped by page (the radio's memory now against what it holds after the write), with Write
// and Cancel. When nothing differs it says so; Write still sends, as the user may want the
// radio written anyway.
#include <QDialog>
#include <string>

#include "core/ImageComparison.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class WritePreviewWindow final : public QDialog {
public:
    // `backup`: the file the radio's memory was kept in.
    WritePreviewWindow(QWidget* owner, const ImageComparison& changes, const std::string& backup);

    QTreeWidget& List() { return *list_; }
    QLabel& Note() { return *note_; }
    QPushButton* WriteButton() const { return write_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QLabel* note_;
    QTreeWidget* list_;
    QPushButton* write_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Shows the window modal; true when the user chose Write.
bool AskWritePreview(QWidget* owner, const ImageComparison& changes, const std::string& backup);

#pragma once
// The small window shown while pages go to the printer, with a button that cancels the pages
// still to come.
#include <QDialog>

class cmcGTex;

class PrintingDialog : public QDialog {
public:
    // Clicking the button sets `cancel`, which must outlive the dialog.
    PrintingDialog(QWidget* owner, cmcGTex& store, bool& cancel);
};

#pragma once
// Shows an overlay sheet read-only in a small dialog with one OK button, sized to the whole
// sheet, while the window behind it stays disabled. The dialog deletes itself when closed.
#include <QDialog>
#include <QIcon>
#include <QList>
#include <string>

#include "sheets/PopupOpen.h"
#include "sheets/ui/SheetPanel.h"

class cmcGTex;
class cuiSheet;
class QPushButton;

class cuiInformation : public QDialog {
    Q_OBJECT
public:
    // Builds and shows the dialog over `owner`.
    static cuiInformation* Open(QWidget* owner, const QString& caption, cmcGTex& store, const std::string& sheetName,
                                const QList<QIcon>* images);
    ~cuiInformation() override;

    cuiSheet& Sheet() const { return *panel_.sheet; }
    QPushButton* OkButton() const { return ok_; }

private:
    cuiInformation(QWidget* owner, const QString& caption);
    void Build(cmcGTex& store, const std::string& sheetName, const QList<QIcon>* images);
    void FitToSheet();

    QWidget* owner_;
    PopupOpen::Scope popupOpen_;
    SheetPanel panel_;
    QPushButton* ok_ = nullptr;
};

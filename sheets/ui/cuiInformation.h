#pragma once
// Shows an overlay sheet read-only in a small dialog with one OK button, sized to the whole
// sheet, while the window behind it stays disabled. The dialog deletes itself when closed.
#include <QDialog>
#include <QIcon>
#include <QList>
#include <memory>
#include <string>

#include "sheets/PopupOpen.h"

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

    cuiSheet& Sheet() const { return *sheet_; }
    QPushButton* OkButton() const { return ok_; }

private:
    cuiInformation(QWidget* owner, const QString& caption);
    void Build(cmcGTex& store, const std::string& sheetName, const QList<QIcon>* images);
    void FitToSheet();

    QWidget* owner_;
    PopupOpen::Scope popupOpen_;
    std::unique_ptr<cuiSheet> sheet_;
    QWidget* panel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

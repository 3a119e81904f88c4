#pragma once
// The language window: a small tool window over the main window with the one-cell sheet
// "GI_Sheet_LanguageSel", on which the user picks a language of the language index, and OK and
// Cancel. Picking changes only the settings' language number; OK hands a changed number to the
// controller, Cancel puts the number back. The main window is disabled while it is open; the
// window deletes itself when closed.
#include <QDialog>
#include <QIcon>
#include <QList>
#include <functional>

#include "sheets/ui/SheetPanel.h"

class QPushButton;
class indEnviron;

class cuiLanguage : public QDialog {
    Q_OBJECT
public:
    // Called by OK when the number differs from the one at opening.
    using Change = std::function<void()>;

    // Builds and shows the window over `owner`, the settings' number set to `inUse`.
    static cuiLanguage* Open(QWidget* owner, indEnviron& settings, int inUse, Change change,
                             const QList<QIcon>* images);
    ~cuiLanguage() override;

    cuiSheet& Sheet() const { return *panel_.sheet; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    cuiLanguage(QWidget* owner, indEnviron& settings, Change change);
    void Build(const QList<QIcon>* images);
    void Confirm();
    void Restore();

    QWidget* owner_;
    indEnviron& settings_;
    int remembered_ = 0;
    Change change_;
    SheetPanel panel_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

#pragma once
// The print preview: every page of a job, one at a time, drawn at screen resolution on a bitmap
// of the page's size. The user pages through them, zooms between fit-to-window and actual
// size, changes the print font size (which cuts the sheets into pages again) and ends with
// Print or by closing the window.
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QList>

#include "print/PageTable.h"
#include "print/PreviewRules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;
class PageView;
class cmcGTex;

// What the preview asks of the printer that paginated the job.
class PreviewSource {
public:
    virtual ~PreviewSource() = default;
    // Draws the page on the cleared bitmap.
    virtual void RenderPage(QImage& bitmap, const PreviewPage& page) = 0;
    virtual int PrintFontSize() const = 0;
    // Takes a new print font size and records the pages of the table's sheets again.
    virtual void Repaginate(int fontSize, PageTable& pages) = 0;
};

class cuiPreview : public QDialog {
public:
    // `images` is the program's image list, which holds the pictures of the navigation and zoom
    // buttons (13 to 17); a button without its picture shows its name.
    cuiPreview(QWidget* owner, const QString& caption, const QList<QIcon>* images, PreviewSource& source,
               cmcGTex& store);

    // A new job: a table expecting `counted` pages and a bitmap of the page's size.
    void Begin(PreviewSize bitmap, int counted);
    PageTable& Pages() { return pages_; }
    // Shows the first page and the window, modal; true when the user chose Print.
    bool Run();

    int CurrentPage() const { return current_; }
    int LastPage() const { return last_; }
    const QImage& Bitmap() const { return bitmap_; }
    PageView& View() { return *view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* AddToolButton(QToolBar& toolbar, const QList<QIcon>* images, int image, const QString& hint, const char* name);
    void ShowPage(int page);
    // True when the key was used or swallowed.
    bool HandleKey(const QKeyEvent& event);
    void Scroll(Qt::Orientation orientation, int direction);
    void SetZoom(bool actualSize);
    void OpenSetting();

    PreviewSource& source_;
    cmcGTex& store_;
    PageTable pages_;
    QImage bitmap_;
    int current_ = 0;
    int last_ = 0;
    bool printChosen_ = false;

    QWidget* toolbarPanel_;
    QPushButton* print_;
    QPushButton* setting_;
    QToolButton* top_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* lastButton_;
    QToolButton* zoom_;
    QLineEdit* pageBox_;
    QLabel* pageCount_;
    QLabel* status_;
    QScrollArea* area_;
    PageView* view_;
};

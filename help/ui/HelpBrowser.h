#pragma once
// A view of the help pages: shows a page of the help folder by name, follows links between the
// pages, reports the page it ends on, and shows the missing-page text in place of a page whose
// file is not there. It reads nothing outside the folder and nothing from the network. Its
// context menu holds only the page commands: back, forward, copy and select all.
#include <QTextBrowser>
#include <string>

#include "help/HelpFolder.h"

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // Shows `page` (relative to the folder, with an optional anchor) or, when its file is
    // missing, the missing-page text naming it.
    void ShowPage(const HelpFolder& folder, const std::string& page);
    // The page last asked for, by the program or by a link; relative to the folder.
    const std::string& Page() const { return page_; }
    // Whether the missing-page text shows instead of the page.
    bool ShowsMissingPage() const { return missing_; }
    // Text at `percent` of its normal size.
    void Zoom(int percent);

signals:
    // The view ended on another page (a link, back or forward).
    void PageFollowed();

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    QVariant loadResource(int type, const QUrl& name) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Show(const std::string& page, bool followed);
    void ShowMissing();
    void OnSourceChanged(const QUrl& url);

    HelpFolder folder_{""};
    std::string page_;
    bool missing_ = false;
    QFont normalFont_;
};

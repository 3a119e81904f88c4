#include "help/ui/HelpBrowser.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "base/Globals.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr char MissingPageKey[] = "GI_Sys_HtmlHelp_MissingPage";
constexpr char NoPageKey[] = "GI_Sys_HtmlHelp_Error";
constexpr int NoPageLine = 1;
constexpr char MenuKey[] = "GI_Sys_HtmlHelp_Menu"; // back, forward, copy, select all
constexpr int FullSize = 100;

QString Caption(int line) { return FromCp1252(Globals::Lang().Line(MenuKey, line)); }

// The overlay's "%s" replaced by the page name, the name escaped: it may come from a link. A
// cell without a page has an empty page name.
QString MissingPageHtml(const std::string& page)
{
    if (page.empty())
        return QStringLiteral("<p>%1</p>").arg(FromCp1252(Globals::Lang().Line(NoPageKey, NoPageLine)).toHtmlEscaped());
    QString text = FromCp1252(Globals::Lang().Line(MissingPageKey)).toHtmlEscaped();
    text.replace(QStringLiteral("%s"), QStringLiteral("<b>%1</b>").arg(FromCp1252(page).toHtmlEscaped()));
    return QStringLiteral("<p>%1</p>").arg(text);
}

std::string LocalPath(const QUrl& url) { return QFile::encodeName(url.toLocalFile()).toStdString(); }

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent), normalFont_(font())
{
    // Laid out once at the width it keeps: a scroll bar that came and went would lay the page
    // out again at every change of its width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setOpenLinks(true);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::sourceChanged, this, &HelpBrowser::OnSourceChanged);
}

void HelpBrowser::ShowPage(const HelpFolder& folder, const std::string& page)
{
    folder_ = folder;
    Show(page, false);
}

void HelpBrowser::Show(const std::string& page, bool followed)
{
    page_ = page;
    const std::string file = folder_.FileOf(page);
    missing_ = file.empty() || !QFileInfo(QFile::decodeName(file.c_str())).isFile();
    if (missing_) {
        ShowMissing();
    } else {
        QUrl url = QUrl::fromLocalFile(QFile::decodeName(file.c_str()));
        const std::string anchor = AnchorOf(page);
        if (!anchor.empty())
            url.setFragment(FromCp1252(anchor));
        QTextBrowser::doSetSource(url, QTextDocument::HtmlResource);
    }
    if (followed)
        emit PageFollowed();
}

void HelpBrowser::ShowMissing() { setHtml(MissingPageHtml(page_)); }

// Back and forward restore pages without asking doSetSource.
void HelpBrowser::OnSourceChanged(const QUrl& url)
{
    const std::string page = folder_.PageOf(LocalPath(url), ToCp1252(url.fragment()));
    if (page.empty() || page == page_)
        return;
    page_ = page;
    missing_ = false;
    emit PageFollowed();
}

// Links arrive here resolved against the page that holds them. Only files of the help folder
// are shown; a file elsewhere shows the missing-page text, and the network is never asked. A
// link that leads nowhere leaves the current page as it was.
void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType)
{
    if (!name.isLocalFile())
        return;
    const std::string page = folder_.PageOf(LocalPath(name), ToCp1252(name.fragment()));
    if (page.empty()) {
        missing_ = true;
        setHtml(MissingPageHtml(ToCp1252(name.fileName())));
        return;
    }
    Show(page, true);
}

// Pages are Windows-1252 text (plain ASCII with entities reads the same). A page is asked for
// only to replace the one showing, whose place the history has already taken: that one goes
// now, since the base address the browser sets next (it keeps the anchor) would lay it out
// once more.
QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::HtmlResource || !name.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    document()->clear();
    QFile file(name.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return FromCp1252(file.readAll().toStdString());
}

void HelpBrowser::Zoom(int percent)
{
    // The font the pane inherits may be sized in points or in pixels.
    QFont zoomed = normalFont_;
    if (normalFont_.pointSizeF() > 0)
        zoomed.setPointSizeF(normalFont_.pointSizeF() * percent / FullSize);
    else
        zoomed.setPixelSize(std::max(1, normalFont_.pixelSize() * percent / FullSize));
    setFont(zoomed);
}

void HelpBrowser::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(Caption(0), this, &QTextBrowser::backward)->setEnabled(isBackwardAvailable());
    menu.addAction(Caption(1), this, &QTextBrowser::forward)->setEnabled(isForwardAvailable());
    menu.addSeparator();
    menu.addAction(Caption(2), this, &QTextBrowser::copy)->setEnabled(textCursor().hasSelection());
    menu.addAction(Caption(3), this, &QTextBrowser::selectAll);
    menu.exec(event->globalPos());
}

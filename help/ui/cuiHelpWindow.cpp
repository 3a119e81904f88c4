/*
 * Builds the help window as a tool window holding a toolbar over a HelpBrowser, whose labels and
 * default size come from the language overlay. ShowPage records the folder it was given, so the
 * Contents button opens the contents page of the help shown last. The Back and Forward buttons
 * follow the browser's history through historyChanged.
 */
#include "help/ui/cuiHelpWindow.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdlib>

#include "base/Globals.h"
#include "help/HelpFolder.h"
#include "help/ui/HelpBrowser.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr char ButtonsKey[] = "GI_Sys_HtmlHelp_Buttons"; // contents, back, forward
constexpr char WidthKey[] = "GI_Sys_HtmlHelp_Popup_Width";
constexpr char HeightKey[] = "GI_Sys_HtmlHelp_Popup_Height";

QString ButtonText(int line) { return FromCp1252(Globals::Lang().Line(ButtonsKey, line)); }

// atoi gives 0 for text that is not a number, which makes that side of the default size 0.
int Number(const char* key) { return std::atoi(Globals::Lang().Line(key).c_str()); }

} // namespace

cuiHelpWindow::cuiHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), browser_(new HelpBrowser(this))
{
    setWindowTitle(FromCp1252(Globals::Lang().Line("GI_Sys_AppTitle")));
    auto* tools = new QToolBar(this);
    // Uses folder_ at the time of the click, so it follows the help of the last ShowPage call
    // rather than the help current when the window was built.
    tools->addAction(ButtonText(0), this, [this] { ShowPage(folder_, folder_.ContentsPage()); });
    back_ = tools->addAction(ButtonText(1), browser_, &QTextBrowser::backward);
    forward_ = tools->addAction(ButtonText(2), browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::historyChanged, this, &cuiHelpWindow::UpdateButtons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(browser_);
    resize(DefaultSize());
    // Sets the buttons' first state, since historyChanged has not fired yet for the empty history.
    UpdateButtons();
}

QSize cuiHelpWindow::DefaultSize() { return {Number(WidthKey), Number(HeightKey)}; }

void cuiHelpWindow::ShowPage(const HelpFolder& folder, const std::string& page)
{
    // Recorded before the page shows so that the Contents button uses the same help as the page.
    folder_ = folder;
    browser_->ShowPage(folder, page);
    show();
    raise();
}

void cuiHelpWindow::UpdateButtons()
{
    back_->setEnabled(browser_->isBackwardAvailable());
    forward_->setEnabled(browser_->isForwardAvailable());
}

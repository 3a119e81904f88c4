/*
 * Carries out the three help requests and reports failures through an application message. Context
 * help and page help first set the current page in the shared state, by cell lookup or by sheet.
 * ShowContext then checks the help and the page file, shows the page in the help window unless the
 * host shows it in its pane, and places the help at the pointer. Placing records the floating
 * position, then either asks a registered pane to move and load or posts a request to open one.
 * FollowCell only changes the current page and asks an open pane to load it.
 */
#include "help/ui/cuiHtmlHelp.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "help/HelpPlacement.h"
#include "help/HelpTopics.h"
#include "help/ui/cuiHelpWindow.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/Screens.h"
#include "sheets/FocusedCellQuery.h"

namespace {

constexpr char ErrorKey[] = "GI_Sys_HtmlHelp_Error"; // line 0 help missing ("%s": its path), 1 no page

bool FileExists(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).isFile(); }

// Only the first "%s" is replaced; text without one comes back unchanged.
std::string Format(std::string text, const std::string& argument)
{
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, argument);
    return text;
}

} // namespace

cuiHtmlHelp::cuiHtmlHelp(HelpHost& host) : host_(host) {}

cuiHtmlHelp::~cuiHtmlHelp() = default;

cuiHtmlHelp::Result cuiHtmlHelp::ShowContents()
{
    const HelpFolder folder = Folder();
    const Result result = FileExists(folder.ContentsFile()) ? Result::Shown : Result::HelpMissing;
    if (result == Result::Shown)
        OpenWindow().ShowPage(folder, folder.ContentsPage());
    Report(result, folder);
    return result;
}

void cuiHtmlHelp::ShowFocusedCellHelp()
{
    // When no focused cell is returned, nothing is shown and nothing is reported.
    if (const auto focused = RequestFocusedCell(Globals::EvMan(), nullptr))
        ShowContextHelp(focused->cell);
}

void cuiHtmlHelp::ShowContextHelp(const cmcCellObj& cell)
{
    const HelpFolder folder = Folder();
    // LookUp must run first: it sets the current page that ShowContext resolves, and its result
    // says whether a page was found.
    Report(ShowContext(folder, LookUp(cell)), folder);
    Globals::EvMan().Post(ev::HelpPaneState, 0, ev::HelpPaneShown);
    host_.TurnHelpViewOn();
}

void cuiHtmlHelp::ShowPageHelp()
{
    const HelpFolder folder = Folder();
    // The sheet's page is looked up under the sheet-name entry, with the sheet name the host
    // reports as the topic name.
    state_.currentPage = HelpTopics::PageOf(Globals::Help(), HelpTopics::TopicOfSheet(host_.ShowingSheet()));
    if (state_.currentPage.empty())
        state_.currentPage = folder.ContentsPage();
    // Found is passed as true because the current page is never empty here, being the sheet's page
    // or the contents page.
    Report(ShowContext(folder, true), folder);
    Globals::EvMan().Post(ev::HelpPaneState, 0, ev::HelpPaneShown);
    host_.TurnHelpViewOn();
}

void cuiHtmlHelp::FollowCell(const cmcCellObj& cell)
{
    // The found result is ignored, so a cell without a page leaves the current page empty and an
    // open pane is still asked to load it.
    LookUp(cell);
    if (pane_)
        Globals::EvMan().Send(ev::HelpPaneLoad);
}

bool cuiHtmlHelp::LookUp(const cmcCellObj& cell)
{
    CellController& controller = Cells::Controller();
    const HelpTopics::Topic topic =
        HelpTopics::TopicOfCell(cell, controller.ModelVariant(), controller.CurrentImage(), controller.ValueTexts());
    state_.currentPage = HelpTopics::PageOf(Globals::Help(), topic);
    return !state_.currentPage.empty();
}

cuiHtmlHelp::Result cuiHtmlHelp::ShowContext(const HelpFolder& folder, bool found)
{
    // A missing contents file counts as the whole help missing, which is checked before the page
    // itself.
    if (!FileExists(folder.ContentsFile()))
        return Result::HelpMissing;
    const std::string file = folder.FileOf(state_.currentPage);
    if (!found || file.empty() || !FileExists(file))
        return Result::TopicMissing;
    // Without a help pane from the host, the help window shows the page; either way PlaceAtPointer
    // runs below.
    const bool inWindow = !host_.ShowsContextHelpInPane();
    if (inWindow)
        OpenWindow().ShowPage(folder, state_.currentPage);
    PlaceAtPointer(inWindow);
    return Result::Shown;
}

cuiHelpWindow& cuiHtmlHelp::OpenWindow()
{
    // Created on first use without a parent and kept for later requests.
    if (!window_)
        window_ = std::make_unique<cuiHelpWindow>();
    return *window_;
}

// The help goes to the pointer: the help window when it shows the help, and a floating help pane.
void cuiHtmlHelp::PlaceAtPointer(bool inWindow)
{
    const QPoint pointer = QCursor::pos();
    // The help window is placed at its current size, a pane at its remembered floating size.
    const QSize size = inWindow ? window_->size() : FloatingSize();
    const ScreenPoint at = PlaceHelpAtPointer({pointer.x(), pointer.y()}, size.width(), size.height(),
                                              WorkAreaNearest(pointer.x(), pointer.y()));
    if (inWindow) {
        window_->move(at.x, at.y);
        // A second fit after the move, through the platform's own work-area check.
        KeepInsideWorkArea(*window_);
    }
    // Stored even when the help window shows the page, since a pane opened next starts from this
    // position.
    state_.floatingPosition = at;
    // An existing pane is asked to move and load; without one, opening a pane is requested
    // instead.
    if (pane_)
        Globals::EvMan().Send(ev::HelpPaneMoveAndLoad);
    else
        Globals::EvMan().Post(ev::HelpPaneOpenClose, 0, ev::PaneOpen);
}

QSize cuiHtmlHelp::FloatingSize() const
{
    const PaneSize remembered = host_.FloatingSize();
    // Both sides must be positive; a remembered size of 0 on either side falls back to the help
    // window's default size.
    if (remembered.width > 0 && remembered.height > 0)
        return {remembered.width, remembered.height};
    return cuiHelpWindow::DefaultSize();
}

void cuiHtmlHelp::Report(Result result, const HelpFolder& folder)
{
    // A missing help names the contents file it looked for; a Shown result reports nothing.
    if (result == Result::HelpMissing)
        ShowAppMessage(Format(Globals::Lang().Line(ErrorKey, 0), folder.ContentsFile()), mb::IconStop);
    else if (result == Result::TopicMissing)
        ShowAppMessage(Globals::Lang().Line(ErrorKey, 1), mb::IconExclamation);
}

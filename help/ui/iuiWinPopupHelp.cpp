#include "help/ui/iuiWinPopupHelp.h"

#include <QCursor>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "help/ui/HelpBrowser.h"
#include "help/ui/cuiHtmlHelp.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/Screens.h"
#include "sheets/PopupOpen.h"
#include "sheets/SheetServices.h"
#include "sheets/ui/cuiDockPane.h"

namespace {

// The zoom the view applies to the user's font size percentage (80 % shows the text at 100 %).
constexpr int ZoomOverFontSize = 20;

ScreenPoint StartPosition(ScreenPoint given)
{
    if (given.x != 0 && given.y != 0)
        return given;
    const QPoint pointer = QCursor::pos();
    return {pointer.x(), pointer.y()};
}

} // namespace

iuiWinPopupHelp::iuiWinPopupHelp(cuiHtmlHelp& access, ScreenPoint position, QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      access_(access), browser_(new HelpBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FromCp1252(Globals::Lang().Line("GI_Sys_AppTitle")));
    browser_->setFocusPolicy(Qt::NoFocus);
    browser_->viewport()->installEventFilter(this);
    connect(browser_, &HelpBrowser::PageFollowed, this, &iuiWinPopupHelp::PageFollowed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);

    if (!parent)
        PlaceFloating(position);

    access_.SetPane(this);
    Globals::EvMan().AddListener(&iuiWinPopupHelp::OnEvent, this);
    LoadCurrentPage();
}

iuiWinPopupHelp::~iuiWinPopupHelp() { Detach(); }

void iuiWinPopupHelp::PlaceFloating(ScreenPoint position)
{
    const QSize size = access_.FloatingSize();
    const ScreenPoint start = StartPosition(position);
    const ScreenPoint at = MoveInside({start.x, start.y, start.x + size.width(), start.y + size.height()},
                                      WorkAreaNearest(start.x, start.y));
    Frame().resize(size);
    Frame().move(at.x, at.y);
    KeepInsideWorkArea(Frame()); // a size saved on a larger screen
}

// A closed pane is gone for the controller at once, though Qt deletes it later: a new pane may
// be made before then.
void iuiWinPopupHelp::Detach()
{
    if (!attached_)
        return;
    attached_ = false;
    Globals::EvMan().RemoveListener(&iuiWinPopupHelp::OnEvent, this);
    if (access_.Pane() == this)
        access_.SetPane(nullptr);
}

void iuiWinPopupHelp::closeEvent(QCloseEvent* event)
{
    Detach();
    QWidget::closeEvent(event);
}

void iuiWinPopupHelp::OnEvent(void* context, const cmcEvent& event)
{
    static_cast<iuiWinPopupHelp*>(context)->Handle(event);
}

void iuiWinPopupHelp::Handle(const cmcEvent& event)
{
    switch (event.code) {
    case ev::HelpPaneClose:
        Close();
        break;
    case ev::HelpPaneMoveAndLoad:
        if (!Docked())
            MoveToFloatingPosition();
        LoadCurrentPage();
        break;
    case ev::HelpPaneLoad:
        LoadCurrentPage();
        break;
    case ev::HelpPaneZoom:
        browser_->Zoom(Sheets::Controller().FontSizePercentage() + ZoomOverFontSize);
        break;
    case ev::HelpPaneDock: // where it docks is the main window's layout
    case ev::HelpPaneShow:
        Frame().show();
        break;
    case ev::HelpPaneHide:
        Frame().hide();
        break;
    default:
        // Event 64 (stop loading) needs nothing: pages load at once, from local files.
        break;
    }
}

void iuiWinPopupHelp::LoadCurrentPage()
{
    HelpState& state = access_.State();
    // A print job or a popup over the page holds the focus elsewhere: the pane stays put.
    const bool busy = Sheets::Controller().Printing() || PopupOpen::IsRaised();
    const HelpFolder folder = access_.Folder();
    if (loads_.Request(state, folder.ContentsFile(), busy, Docked(), access_.Host().ChannelWindowActive())) {
        browser_->ShowPage(folder, state.currentPage);
        emit PageLoaded();
    }
}

void iuiWinPopupHelp::PageFollowed() { loads_.Shown(access_.State(), browser_->Page()); }

cuiDockPane* iuiWinPopupHelp::DockFrame() const { return qobject_cast<cuiDockPane*>(parentWidget()); }

QWidget& iuiWinPopupHelp::Frame()
{
    if (cuiDockPane* frame = DockFrame())
        return *frame;
    return *window();
}

bool iuiWinPopupHelp::Docked() const
{
    if (const cuiDockPane* frame = DockFrame())
        return !frame->IsFloating();
    return !isWindow();
}

// A pane of its own closes and goes; a pane in the main window's frame is hidden with it and
// stays there, inert, until the main window gives the frame a new pane.
void iuiWinPopupHelp::Close()
{
    if (cuiDockPane* frame = DockFrame()) {
        Detach();
        frame->hide();
    } else {
        close();
    }
}

void iuiWinPopupHelp::MoveToFloatingPosition()
{
    const ScreenPoint at = access_.State().floatingPosition;
    Frame().move(at.x, at.y);
}

// A press in the page hands the keyboard back to the sheet; a right press still opens the
// view's reduced menu.
bool iuiWinPopupHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            access_.Host().FocusSheetArea();
    }
    return QWidget::eventFilter(watched, event);
}

void iuiWinPopupHelp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!Docked())
        access_.Host().RememberFloatingSize({width(), height()});
}

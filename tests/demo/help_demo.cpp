// The help to look at: a main window with a sheet stand-in and the help pane docked below it on
// the help of a channel column, and the help window opened by context help on a setting of the common
// settings page near the pointer. Closes after a few seconds.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QTimer>

#include "help/ui/cuiHelpWindow.h"
#include "help/ui/iuiWinPopupHelp.h"
#include "sheets/ui/cuiDockPane.h"
#include "support/ui/HelpBench.h"

namespace {

constexpr int ShowMs = 6000;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    HelpBench bench;

    QMainWindow window;
    window.setGeometry(20, 20, 900, 700);
    auto* panes = new QSplitter(Qt::Vertical, &window);
    panes->addWidget(new QLabel("sheet", panes));
    auto* frame = new cuiDockPane(cuiDockPane::Frame::Grabber, "Help", panes);
    frame->SetContent(new iuiWinPopupHelp(bench.access, {0, 0}));
    panes->addWidget(frame);
    window.setCentralWidget(panes);
    window.show();

    QCursor::setPos(700, 120);
    bench.access.ShowContextHelp(HelpBench::Cell(CL_Comm_Tot_Timer));
    if (argc > 1)
        bench.access.Window()->ShowPage(bench.access.Folder(), argv[1]);
    bench.access.FollowCell(CellTestBench::Cell(CT_Mch, CL_Mch_FreqR));
    QTimer::singleShot(ShowMs, &app, &QApplication::quit);
    return app.exec();
}

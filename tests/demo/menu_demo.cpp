// A window with the fixture's menu bar and toolbar, to look at: the File menu opens by itself,
// "Save" disabled, "Toolbar" checked and the first button held down by their cells. Closes after
// a few seconds.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/ImageLists.h"
#include "sheets/ui/cuiMenu.h"
#include "sheets/ui/cuiToolBar.h"
#include "support/CellTestBench.h"
#include "support/MenuFixture.h"

namespace {

constexpr int ShowMs = 4000;
constexpr int OpenMenuMs = 1500;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CellTestBench bench;
    AddMenuCells(bench.behaviours);
    MenuStates().flags = {{CL_Menu_File_Save, 4}, {CL_Menu_View_ToolBar, 1}, {CL_Menu_File_New, 1}};
    MenuFixtureStore fixture;
    const ImageLists images = LoadImageLists(QString(RT_TEST_BIN_DIR) + "/icons");

    QMainWindow window;
    window.resize(640, 360);
    cuiMenu menu(&window, window.menuBar(), fixture.store, MenuKeys::Main);
    menu.Build();
    menu.Refresh();

    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    int visible = 1;
    auto* toolbar = new cuiToolBar(central, fixture.store, MenuKeys::Toolbar, images.toolbar, &visible);
    toolbar->Build();
    toolbar->Refresh();
    layout->addWidget(toolbar);
    layout->addWidget(new QLabel("menu and toolbar from the fixture overlay", central), 1);
    window.setCentralWidget(central);
    window.show();

    QTimer::singleShot(OpenMenuMs, &window, [&] {
        window.menuBar()->setActiveAction(window.menuBar()->actions().first());
    });
    QTimer::singleShot(ShowMs, &app, &QApplication::quit);
    return app.exec();
}

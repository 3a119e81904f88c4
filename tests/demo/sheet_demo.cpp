// Shows a bank sheet built from its overlay (title bar, heading row, notes above the channel
// loop and 240 channels), for looking at it by eye:
//   sheet_demo            runs until closed
//   sheet_demo shot.png   saves a picture of the window after it appeared and quits
#include <QApplication>
#include <QTimer>
#include <cstring>

#include "model/CellFamilies.h"
#include "model/MemoryMap.h"
#include "support/ui/BankSheetSample.h"
#include "support/ui/SheetBench.h"

namespace {

constexpr int ShotDelayMs = 700;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const BankSheetOverlay overlay;
    SheetBench bench(overlay.Lines());
    AddCellFamilies(bench.cells.behaviours);
    bench.SetBanks({MemMap::ChannelSlots});
    std::memcpy(bench.cells.controller.image.Data() + MemMap::BankNames, "Valley  ", 8);
    bench.window.setWindowTitle(QStringLiteral("Sheet demo"));
    bench.window.resize(900, 560);
    cuiSheet& sheet = bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 0");
    bench.window.activateWindow();
    sheet.Grid().setFocus();
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(ShotDelayMs, [&bench, path] {
            bench.window.grab().save(path);
            QApplication::quit();
        });
    }
    return app.exec();
}

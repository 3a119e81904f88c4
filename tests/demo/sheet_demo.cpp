// Shows a bank sheet built from its overlay (title bar, heading row, notes above the channel
// loop and 240 channels), for looking at it by eye:
//   sheet_demo                   runs until closed
//   sheet_demo shot.png          saves a picture of the window after it appeared and quits
//   sheet_demo shot.png marked   the same after Shift+Down marked four channel rows
//   sheet_demo shot.png edit     the same with a frequency typed into the in-place editor
// Before Qt, whose "slots" keyword would rename a record-kind field.
#include "model/CellRequest.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "model/CellFamilies.h"
#include "model/MemoryMap.h"
#include "support/ui/BankSheetSample.h"
#include "support/ui/SheetBench.h"

namespace {

constexpr int ShotDelayMs = 700;
constexpr GridCell FirstChannel{1, 11};
constexpr int MarkedRows = 4;

// Until the frequency cells have their family, a typed character opens the editor with it.
void EditableFrequency(CellRequest& request)
{
    if (!CellKey::IsPrintable(request.key))
        return;
    request.capsule.text = std::string(1, static_cast<char>(request.key));
    request.capsule.caretStart = 1;
    request.result = CellResult::OpenEditor;
}

void Drive(cuiSheet& sheet, const std::string& mode)
{
    if (mode == "marked") {
        sheet.FocusCell({FirstChannel.col, FirstChannel.row + 2});
        for (int n = 0; n < MarkedRows - 1; ++n)
            QTest::keyClick(&sheet.Grid(), Qt::Key_Down, Qt::ShiftModifier);
    } else if (mode == "edit") {
        sheet.FocusCell({FirstChannel.col, FirstChannel.row + 4});
        QTest::keyClick(&sheet.Grid(), '1');
        if (cuiCellEditor* editor = sheet.InPlaceEditor())
            QTest::keyClicks(editor, "45.2375");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const BankSheetOverlay overlay;
    SheetBench bench(overlay.Lines());
    AddCellFamilies(bench.cells.behaviours);
    if (!bench.cells.behaviours.Find(CL_Mch_FreqR))
        bench.cells.behaviours.Add(CL_Mch_FreqR, EditableFrequency);
    bench.SetBanks({MemMap::ChannelSlots});
    std::memcpy(bench.cells.controller.image.Data() + MemMap::BankNames, "Valley  ", 8);
    bench.window.setWindowTitle(QStringLiteral("Sheet demo"));
    bench.window.resize(900, 560);
    cuiSheet& sheet = bench.Build("[St_ChBank]GI_Sheet_Bank,Bank 0");
    bench.window.activateWindow();
    sheet.Grid().setFocus();
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        const std::string mode = argc > 2 ? argv[2] : "";
        QTimer::singleShot(ShotDelayMs, [&bench, &sheet, path, mode] {
            Drive(sheet, mode);
            QApplication::processEvents();
            bench.window.grab().save(path);
            QApplication::quit();
        });
    }
    return app.exec();
}

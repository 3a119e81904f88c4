// Opens a popup list below a cell of a small page, for looking at it by eye:
//   flector_demo        the list of the first cell
//   flector_demo bits   the flag bits of the digit set in the second cell
// Runs until closed; Escape or a click elsewhere ends the popup.
// Before Qt: a record field is called `slots`, which Qt defines as a macro.
#include "model/CellRequest.h"

#include <QApplication>
#include <QTimer>

#include "model/CellServices.h"
#include "model/FlagBitsRequest.h"
#include "model/HandleCell.h"
#include "sheets/ui/FlectorLists.h"
#include "support/ui/SheetBench.h"

namespace {

constexpr int OpenDelayMs = 300;

const char* const Overlay[] = {
    "#GI_CellWidthRegList", "#GI_Sheet_Demo_Style", "(TitleString=Common settings)",
    "#GI_Sheet_Demo_BasicCell", "{($Basic)(PopupMenu=)}", "#GI_Sheet_Demo_Cells",
    "{($iLb)}Time-out timer|{($eWh)(%CT_Null.CL_Comm_Tot_Timer)}3 min     ",
    "{($iLb)}Scan lists|{($eWh)(%CT_Null.CL_Comm_PwrSave_Timer1)}1_3_5___9ABC____",
    "#GI_Sheet_Sel_Demo_Style", "", "#GI_Sheet_Sel_Demo_BasicCell", "{($Basic)(PopupMenu=)}",
    "#GI_Sheet_Sel_Demo_Cells", "{($eWh)(%Flex0[0])}OFF", "{($eWh)(%Flex0[1])}30 s", "{($eWh)(%Flex0[2])}1 min",
    "{($eWh)(%Flex0[3])}2 min", "{($eWh)(%Flex0[4])}3 min", "{($eWh)(%Flex0[5])}5 min",
    "{($eWh)(%Flex0[6])}10 min", "{($eWh)(%Flex0[7])}15 min", "{($eWh)(%Flex0[8])}30 min", "#End_Of_Ovl",
};

// The demo's list cell opens the list on Enter, focused on "3 min"; the items show their own text.
void DemoListCell(CellRequest& request)
{
    request.capsule.text = "3 min";
    if (request.key == CellKey::Enter)
        request.result = Cells::Services().lists->OpenList(request.capsule, Flex0, 4, "GI_Sheet_Sel_Demo");
}

// The demo's digit set of 16 scan lists opens the flag bits on Enter.
void DemoDigitCell(CellRequest& request)
{
    request.capsule.text = "1_3_5___9ABC____";
    if (request.key == CellKey::Enter)
        request.result = OpenFlagBitsPopup(request, "123456789ABCDEFG", 0b1010100011110000);
}

void ItemCell(CellRequest& request)
{
    request.capsule.text = request.cell.displayText;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SheetBench bench(Overlay);
    FlectorLists lists(bench.store);
    bench.cells.behaviours.Add(CL_Comm_Tot_Timer, DemoListCell);
    bench.cells.behaviours.Add(CL_Comm_PwrSave_Timer1, DemoDigitCell);
    bench.cells.behaviours.Add(Flex0, ItemCell);
    bench.cells.services.lists = &lists;
    bench.cells.services.flagBits = &lists;
    bench.cells.Reinstall();
    bench.window.setWindowTitle(QStringLiteral("Popup list demo"));
    bench.window.resize(420, 260);
    bench.window.move(100, 100);
    cuiSheet& sheet = bench.Build("GI_Sheet_Demo");
    const int row = argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("bits") ? 1 : 0;
    QTimer::singleShot(OpenDelayMs, [&sheet, row] {
        cuiGrid& grid = sheet.Grid();
        const QRect r = grid.CellRect(1, row);
        static CellRect rect;
        rect = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        cmcCellCapsule capsule;
        capsule.cell = &sheet.CellAt({1, row});
        capsule.grid = &grid;
        capsule.owner = &grid;
        capsule.sheet = &sheet;
        capsule.rect = &rect;
        capsule.key = CellKey::Enter;
        HandleCell(nullptr, capsule, 1);
    });
    return app.exec();
}

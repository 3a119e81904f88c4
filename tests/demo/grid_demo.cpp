// Shows a channel sheet on the grid, for looking at the drawing by eye:
//   grid_demo            runs until closed
//   grid_demo shot.png   saves a picture of the window after it appeared and quits
// The values are made up here; the marks are the program's own images 8 and 9.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "core/ui/ImageLists.h"
#include "support/ui/ChannelSheetSample.h"

namespace {

constexpr int ShotDelayMs = 700;
const char* const Modes[] = {"FM", "FM-N", "AM"};
const char* const Powers[] = {"High", "Low", "Mid"};

void DemoValue(const cuiGrid& grid, cmcCellCapsule& capsule)
{
    const int channel = capsule.cell->argument;
    const int kind = grid.MouseCoord(capsule.rect->left, capsule.rect->top).col - 3;
    char text[32];
    if (capsule.cell->cell == CL_Mch_FreqR)
        std::snprintf(text, sizeof text, "%d.%04d", 446 + channel / 80, (channel * 125) % 10000);
    else if (kind == 0)
        std::snprintf(text, sizeof text, "CH%03d", channel + 1);
    else if (kind == 1)
        std::snprintf(text, sizeof text, "%s", Modes[channel % 3]);
    else if (kind == 2)
        std::snprintf(text, sizeof text, "%s", Powers[channel % 3]);
    else
        std::snprintf(text, sizeof text, "%s", channel % 4 ? "Off" : "On");
    capsule.text = text;
    if (channel % 7 == 2 && capsule.cell->cell == CL_Mch_FreqR)
        capsule.flags |= CapsuleFlag::OutOfRange;
    if (channel % 5 == 3 && kind == 1)
        capsule.flags |= CapsuleFlag::Mismatch;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    cuiGrid grid;
    std::unique_ptr<SampleSheet> sheet = MakeChannelSheet(grid);
    sheet->handler = [&grid](cmcCellCapsule& capsule) { DemoValue(grid, capsule); };
    sheet->colorSelectLine = true;
    sheet->images = LoadImageLists(QStringLiteral(RT_TEST_SOURCE_DIR "/data/icons")).tree;
    grid.setWindowTitle(QStringLiteral("Grid demo"));
    grid.SetColSizing(true);
    grid.resize(900, 560);
    grid.MoveColRow(2, 4, true, true);
    grid.show();
    grid.activateWindow();
    grid.setFocus();
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(ShotDelayMs, [&grid, path] {
            grid.grab().save(path);
            QApplication::quit();
        });
    }
    return app.exec();
}

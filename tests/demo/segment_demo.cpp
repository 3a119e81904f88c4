// Shows radio texts in the segment font on two pages built from the English overlay (the
// programmable messages and the user characters), the user-character editor and the
// segment-text window, for looking at them by eye:
//   segment_demo            runs until closed
//   segment_demo shot.png   saves a picture of the screen's windows after they appeared and quits
#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstring>

#include "cells/CellIds.h"
#include "cells/SharedSegmentFont.h"
#include "charedit/ui/cuiFSegText.h"
#include "charedit/ui/cuiSegEdit.h"
#include "model/CellFamilies.h"
#include "model/MemoryMap.h"
#include "sheets/ui/cuiSheet.h"
#include "support/CellTestBench.h"

namespace {

constexpr int ShotDelayMs = 900;

const char* const Messages[] = {"BUSY    ", "BREAK   ", "CALLING ", "CANCEL  ", "DONE.   ", "LINKED  ", "FAILED  ",
                                "HI VOLT ", "NO ANS  ", "STANDBY ", "WAIT... ", "LOCKED  ", "LO BATT\x10"};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CellTestBench bench;
    AddCellFamilies(bench.behaviours);
    std::uint8_t* image = bench.controller.image.Data();
    for (std::size_t i = 0; i < std::size(Messages); ++i)
        std::memcpy(image + MemMap::DigitalMessages + 8 * i, Messages[i], 8);
    // A battery for user character 1, a bell for user character 2.
    const std::uint8_t patterns[] = {0x3F, 0x00, 0x3F, 0x5A, 0x2F, 0x99};
    std::memcpy(image + MemMap::UserChars, patterns, sizeof patterns);

    QWidget pages;
    pages.setWindowTitle(QStringLiteral("Segment texts"));
    auto* layout = new QHBoxLayout(&pages);
    auto* messages = new cuiSheet(&pages, nullptr, CellNone, 0, bench.language.store(), "GI_Sheet_Dig_ProgMes", nullptr);
    auto* userChars = new cuiSheet(&pages, nullptr, CellNone, 0, bench.language.store(), "GI_Sheet_UserChar", nullptr);
    layout->addWidget(messages, 3);
    layout->addWidget(userChars, 2);
    messages->Build();
    userChars->Build();
    pages.resize(760, 560);
    pages.move(10, 10);
    pages.show();

    cmcCellObj userCell = CellTestBench::Cell(CT_CEdit, CL_CEdit, 2);
    cmcCellCapsule userCapsule = bench.Action(userCell, CellKey::Enter);
    auto* editor = new cuiSegEdit(nullptr, userCapsule, *SegmentFonts::ReadFromLanguage(), 0x2F99);
    editor->move(800, 10);
    editor->show();

    cmcCellObj textCell = CellTestBench::Cell(CT_Null, CL_Dig_ProgMes_Busy);
    cmcCellCapsule textCapsule = bench.Action(textCell, CellKey::Enter);
    auto* text = new cuiFSegText(nullptr, textCapsule, bench.language.store(), {'B', 'U', 'S', 0xD9, 0x12}, true, 8,
                                 {0x3F, 0x00, 0x3F, 0x5A, 0x2F, 0x99});
    text->move(780, 300);
    text->show();

    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(ShotDelayMs, [path] {
            QApplication::primaryScreen()->grabWindow(0).save(path);
            QApplication::quit();
        });
    }
    return app.exec();
}

// Prints the full bank of 240 channels (or with "all" every page of the Lmr variant's tree
// that prints) to a PDF file, for looking at the pages by eye:
//   print_demo out.pdf [all]            prints at once
//   print_demo out.pdf [all] shot.png   shows the preview, saves a picture of it, then prints
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include "support/ui/PrintBench.h"

namespace {

constexpr int ShotDelayMs = 700;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    PrintBench bench;
    bench.PrintTo(argv[1]);
    const bool all = argc > 2 && std::strcmp(argv[2], "all") == 0;
    const char* shot = argc > 2 + (all ? 1 : 0) ? argv[2 + (all ? 1 : 0)] : nullptr;
    bench.printer->SetPreviewRun([shot](cuiPreview& preview) {
        if (!shot)
            return true;
        QTimer::singleShot(ShotDelayMs, &preview, [&preview, shot] {
            preview.grab().save(QString::fromLocal8Bit(shot));
            preview.findChild<QPushButton*>(QStringLiteral("print"))->click();
        });
        return preview.Run();
    });
    if (all) {
        cmcGTex& store = bench.Store();
        for (int n = 0;; ++n) {
            const std::string line = store.Line("GI_Tree_Main_Body", n);
            if (line.starts_with("#"))
                break;
            const auto start = line.find("%CallSheet:");
            if (start != std::string::npos && line.find("(Flag") == std::string::npos)
                bench.printer->Sheets().push_back(line.substr(start + 11, line.find(')', start) - start - 11));
        }
        bench.printer->Sheets().push_back(PrintBench::BankPage);
    }
    bench.printer->Print(all, PrintBench::BankPage);
    while (bench.printer->PrintingAll())
        bench.bench.cells.time.Advance(50);
    return 0;
}

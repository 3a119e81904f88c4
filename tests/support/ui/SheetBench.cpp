/*
 * MemoryWidthStore keeps column widths in a map keyed by registry name and column, counts writes
 * and records forgets. SheetBench installs its controller and width store as the sheet services
 * while it lives, and builds one sheet at a time into a laid-out window.
 */
#include "support/ui/SheetBench.h"

#include <QApplication>
#include <QVBoxLayout>

#include "model/BankQueries.h"
#include "model/MemoryMap.h"
#include "sheets/ui/CreateSheet.h"

std::optional<int> MemoryWidthStore::Width(const std::string& registryName, int column) const
{
    const auto found = values.find({registryName, column});
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void MemoryWidthStore::Write(const std::string& registryName, const Widths& widths)
{
    // writes counts calls, not widths: a call with three columns adds one.
    ++writes;
    for (const auto& [column, width] : widths)
        values[{registryName, column}] = width;
}

void MemoryWidthStore::Forget(const std::string& registryName)
{
    forgotten.push_back(registryName);
    // Removes every column stored under that registry name; other names are kept.
    std::erase_if(values, [&](const auto& entry) { return entry.first.first == registryName; });
}

SheetBench::SheetBench(const char* const* lines)
{
    store.SetLines(lines);
    previous_ = Sheets::Install({&controller, &widths});
    window.resize(800, 600);
    // The layout is owned by window, and Build adds each sheet to it.
    new QVBoxLayout(&window);
    window.show();
}

SheetBench::~SheetBench()
{
    sheet.reset();
    Sheets::Install(previous_);
}

cuiSheet& SheetBench::Build(const std::string& descriptor)
{
    // The old sheet goes before the new one is created, so the window holds one sheet at a time.
    sheet.reset();
    return Build(CreateSheet(&window, descriptor, store, nullptr));
}

cuiSheet& SheetBench::Build(std::unique_ptr<cuiSheet> made)
{
    sheet = std::move(made);
    window.layout()->addWidget(sheet.get());
    sheet->Build();
    QApplication::processEvents(); // lays the sheet out in the window
    return *sheet;
}

void SheetBench::SetBanks(const std::vector<int>& sizes)
{
    // Banks past the end of sizes are set to 0, and sizes past MemMap::Banks are ignored.
    std::uint8_t* image = cells.controller.image.Data();
    for (int bank = 0; bank < MemMap::Banks; ++bank)
        SetBankSize(image, bank, bank < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(bank)] : 0);
}

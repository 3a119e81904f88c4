#pragma once
// What sheets need from the main controller and the user's settings, behind small interfaces
// so that sheets are built and tested before the controller that serves them. Without an
// installed controller a sheet sees normal operation: no maintenance flags, no printing, the
// fonts at 100 %; without a width store no widths are kept.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SheetController {
public:
    static constexpr int FullFontSize = 100;

    virtual ~SheetController() = default;
    // Set only by the maintenance and hidden modes.
    virtual bool ExtendedEditing() const { return false; }
    virtual bool Dealer() const { return false; }
    virtual bool Maker() const { return false; }
    virtual bool Printing() const { return false; }
    // The user's font-size percentage.
    virtual int FontSizePercentage() const { return FullFontSize; }
    // Whether the sheet is a page of the main or memory-channel window being built.
    virtual bool PageBuild() const { return false; }
    // Whether the saved column widths are to be forgotten (after a change of language); the
    // request is cleared by asking.
    virtual bool TakeColumnWidthReset() { return false; }
    // Whether pages show the rows of settings this version cannot edit (greyed, never written);
    // without a controller they do, so that a page shows every row its overlay gives.
    virtual bool ShowUnavailable() const { return true; }
};

// Column widths in pixels by column index, kept per registry name of "GI_CellWidthRegList".
class ColumnWidthStore {
public:
    using Widths = std::vector<std::pair<int, int>>; // column, width

    virtual ~ColumnWidthStore() = default;
    // Nothing when the value is missing or unreadable.
    virtual std::optional<int> Width(const std::string& registryName, int column) const = 0;
    // All widths of one sheet in one write.
    virtual void Write(const std::string& registryName, const Widths& widths) = 0;
    virtual void Forget(const std::string& registryName) = 0;
};

struct SheetServices {
    SheetController* controller = nullptr;
    ColumnWidthStore* widths = nullptr;
};

namespace Sheets {
// Installs the services and returns the previous set.
SheetServices Install(const SheetServices& services);
SheetController& Controller();
// nullptr when widths are not kept.
ColumnWidthStore* Widths();
} // namespace Sheets

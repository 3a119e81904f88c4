#pragma once
// Look and state flags of a cell, set by the flag letters of its cell text.
#include <cstdint>

enum class HAlign : std::uint8_t { Left, Centre, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };
enum class RightLine : std::uint8_t { None, Full, Lower };

// The Flag numbers through which a menu item's behaviour reports its state.
namespace MenuFlag {
constexpr int Checked = 0;
constexpr int Hidden = 1;
constexpr int Disabled = 2;
constexpr int OwnCaption = 3;  // the menu takes the item's caption from the cell's text
} // namespace MenuFlag

struct CellLook {
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool fitWidth = false;   // "W": the column widens to the text
    bool fitHeight = false;  // "H": the row grows to the text
    bool joinedLeft = false; // "+": no border to the left cell, which draws across both
    bool bottomLine = false; // "B"
    bool topLine = false;    // "U"
    RightLine rightLine = RightLine::None; // "X" full height, "Q" lower 30 %
    bool selectable = false; // "S"
    bool tiedLeft = false;   // "T": acts on the nearest selectable cell to its left
    // Flag0 to Flag7: set by "FlagN=" in the overlay and by cell behaviour reporting back
    // (0 checked, 1 hidden, 2 disabled, 3 caption from the display text).
    std::uint8_t flags = 0;

    bool Flag(int n) const { return (flags >> n) & 1; }
    void SetFlag(int n, bool on)
    {
        const auto bit = static_cast<std::uint8_t>(1u << n);
        flags = on ? static_cast<std::uint8_t>(flags | bit) : static_cast<std::uint8_t>(flags & ~bit);
    }

    // Applies one flag letter; `clear` is set when a "!" precedes it. Other characters do
    // nothing. The alignment letters always set their field.
    void ApplyLetter(char letter, bool clear);

    bool operator==(const CellLook&) const = default;
};

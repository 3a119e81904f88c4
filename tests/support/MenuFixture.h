#pragma once
// A small overlay with a main menu, two popup menus and a toolbar, and stand-in behaviours for
// their cells: each cell reports the state a test wants for it and records what it was asked.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "overlay/cmcGTex.h"

class CellBehaviours;

// Keys of the fixture.
namespace MenuKeys {
inline const char* const Main = "GI_Menu_Test";
inline const char* const RowPopup = "GI_PMenu_Row";
inline const char* const NoItem = "GI_PMenu_NoItem";
inline const char* const Toolbar = "GI_ToolBar_Test";
} // namespace MenuKeys

// The fixture overlay as a store of its own.
struct MenuFixtureStore {
    MenuFixtureStore();
    cmcGTex store;
};

// One request a stand-in cell received.
struct MenuCellCall {
    std::uint32_t cell = 0;
    std::int32_t argument = 0;
    std::int32_t key = 0;
    bool hasParent = false;
    std::int32_t parentArgument = 0; // the focused row the request acts on
    std::int32_t bank = 0;           // the bank the request runs in
};

// What the stand-in cells answer and what they were asked. The Edit menu's top item offers
// the placeholder menu every time it is shown (event 11 posted), as the controller's cell does.
struct MenuCellStates {
    std::map<std::uint32_t, std::uint8_t> flags;     // cell number -> Flag0 ... Flag3
    std::map<std::uint32_t, std::string> captions;   // cell number -> display text it answers
    std::vector<MenuCellCall> calls;

    std::vector<MenuCellCall> CallsWithKey(std::int32_t key) const;
};

// The states the stand-in behaviours use; one set for the whole test program.
MenuCellStates& MenuStates();

// Registers the stand-in behaviours for every cell of the fixture.
void AddMenuCells(CellBehaviours& behaviours);

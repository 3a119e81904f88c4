#pragma once
// This family's rules for the navigation tree: which nodes each model variant keeps, the node
// the digital option adds, and the texts of the memory-channel bank branch.
#include <cstdint>
#include <string>
#include <string_view>

struct CellLook;

namespace treekeys {
inline constexpr const char* Tree = "GI_Tree_Main";
inline constexpr const char* ChangeDelay = "GI_Sys_TreeChangeDelay";
inline constexpr const char* MemoryTop = "GI_Sheet_Memory_CH_Top";
inline constexpr const char* BankOperation = "GI_Tree_Branch_Mch_BankOperation";
inline constexpr const char* Bank = "GI_Tree_Branch_Mch_Bank";
inline constexpr const char* NoBankOperation = "None";
// The node the digital option inserts, and the node it goes before.
inline constexpr const char* DigitalTimers = "GI_Sheet_Dig_Tim";
inline constexpr const char* DigitalTimersAnchor = "GI_Sheet_Dig_ProgMes";
// The check cell of one bank, formatted like the bank node line.
inline constexpr const char* BankCheck = "{(%%CL_Check_Mch:[St_ChBank]GI_Sheet_Mch_%s,Bank %d)}";
} // namespace treekeys

// Whether a node whose cell has these flags goes for the model type (the spare types 4 and 5
// count as the first); Flag5 asks for the digital option. Flags 0, 6 and 7 mark maintenance nodes, which normal use never shows.
bool NodeRemoved(const CellLook& look, int modelType, bool digitalOption);

// Bit 4 of the option byte: the digital pages exist.
bool DigitalOption(const std::uint8_t* image);

// "Lmr", "Pmr", "PmrV" or "RIva446": the model's part of the bank page names.
const char* ModelSuffix(int modelType);
// Banks of the memory-channel branch: 7 for RIva446, else 8.
int BankCount(int modelType);
// The banks every warning check looks at, whatever the model.
inline constexpr int CheckedBanks = 8;

// `format` with "%%" as "%", its first "%s" as `text` and its first "%d" as `number`; any other
// "%" stays as it is, so an overlay line can never read arguments that are not there.
std::string FormatTextAndNumber(std::string_view format, std::string_view text, int number);

/*
 * Maps a cell number to the column key used in channel tables. The cell's name loses the channel
 * prefix and at most one variant ending, and the rest is looked up in a fixed table. A cell the
 * table lacks is keyed by its whole name in lower case, and a cell whose stripped name is
 * SlotMarks gets no key at all.
 */
#include "core/ChannelColumnKeys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "cells/CellNames.h"

namespace {

constexpr std::string_view ChannelCellPrefix = "CL_Mch_";
// Endings that tell a variant's cell from the others'.
constexpr std::array<std::string_view, 4> VariantEndings = {"_Pmr446", "_Pmr", "_Lmr", "Pmr"};

struct ColumnKey {
    std::string_view setting;  // the cell name without prefix and variant ending
    std::string_view key;
};

constexpr std::string_view SlotMarks = "Atr";

// Lookup is linear and by exact setting; two settings may share one key, as "RxCNo" and "RxCNo2"
// both give "rx_codes".
constexpr ColumnKey Keys[] = {
    {"FreqR", "rx_freq"},
    {"FreqT", "tx_freq"},
    {"CTone_R", "rx_tone"},
    {"CTone_T", "tx_tone"},
    {"Text", "name"},
    {"Dig_Sig", "signalling"},
    {"Inh", "channel_inhibit"},
    {"TxInh", "tx_inhibit"},
    {"WNM", "bandwidth"},
    {"RfPo", "rf_power"},
    {"Sql_Tight", "tight_squelch"},
    {"Lockout", "busy_lockout"},
    {"Tot", "time_out_timer"},
    {"PwrSave", "power_save"},
    {"Compander", "compander"},
    {"Scan", "scan_lists"},
    {"Scan_Inc", "scan_include"},
    {"Scan_List", "scan_list"},
    {"Scan_ListSel", "scan_list_select"},
    {"AutoReset", "auto_reset"},
    {"SigType_Log", "signalling_log"},
    {"SigType_Emg", "emergency_signalling"},
    {"SigType_Dec", "decode_signalling"},
    {"2Tone", "two_tone"},
    {"RxCNo", "rx_codes"},
    {"RxCNo2", "rx_codes"},
    {"Log", "log"},
    {"Mdc_On", "mdc"},
    {"Mdc_System", "mdc_system"},
    {"Msk_Sig", "msk"},
    {"Msk_SendStatus", "msk_send_status"},
    {"Msk_Rpt", "msk_repeater"},
    {"Msk_Stn", "msk_station"},
    {"Msk_RxCNo", "msk_rx_codes"},
    {"Log_Msk", "msk_log"},
    {"Form", "format"},
    {"Rpt_C", "repeater_code"},
    {"Rpt_L", "repeater_code_length"},
    {"Stn_C", "station_code"},
    {"Stn_L", "station_code_length"},
    {"Id_C", "id_code"},
    {"Id_L", "id_code_length"},
    {"Pos", "position"},
    {"Moni", "monitor"},
    {"Sel", "selective_call"},
    {"Call", "call"},
    {"PTT", "ptt"},
    {"Scrm_On", "scrambler"},
    {"Scrm_Code", "scrambler_code"},
    {"CH_Mute", "channel_mute"},
    {"AutoChScan", "auto_channel_scan"},
    {"Dig_ComID", "common_id"},
    {"Dig_CC_R", "rx_colour_code"},
    {"Dig_CC_T", "tx_colour_code"},
};

std::string_view Setting(std::string_view name)
{
    // A name without the prefix keeps its whole text, so only the ending test applies to it.
    if (name.starts_with(ChannelCellPrefix))
        name.remove_prefix(ChannelCellPrefix.size());
    for (const std::string_view ending : VariantEndings)
        if (name.ends_with(ending)) {
            name.remove_suffix(ending.size());
            break;
        }
    return name;
}

} // namespace

std::optional<std::string> ChannelColumnKey(std::uint32_t cell)
{
    const std::string name = NameOfCell(cell);
    const std::string_view setting = Setting(name);
    if (setting == SlotMarks)
        return std::nullopt;
    const auto known = std::find_if(std::begin(Keys), std::end(Keys), [&](const ColumnKey& k) { return k.setting == setting; });
    if (known != std::end(Keys))
        return std::string(known->key);
    // The fallback lowercases the full name, prefix and ending included, so "CL_Mch_Foo_Pmr" gives
    // "cl_mch_foo_pmr" and the variants of an unknown setting get different keys.
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

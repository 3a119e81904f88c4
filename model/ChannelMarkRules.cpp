/*
 * Checks one option value of a channel against the radio's bandwidth setting and MSK signalling,
 * and names the rule the value breaks, if any.
 */
#include "model/ChannelMarkRules.h"

#include "cells/CellIds.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/datCh.h"

namespace {

constexpr unsigned WideNarrowAllowedBit = 4;  // of the bandwidth flags
constexpr std::int32_t MutedAlways = 0;
constexpr std::int32_t MskMonitorA = 6;
constexpr std::int32_t MskMonitorB = 7;
constexpr std::int32_t MskSelectiveCall = 1;

bool ExtraBandwidth(std::int32_t value)
{
    return value == 2 || value == 3;
}

} // namespace

std::optional<MarkRule> ChannelOptionMark(std::uint32_t cell, std::int32_t value, int model, const datCh& record,
                                          MarkUse use)
{
    const bool veltPmr = model == static_cast<int>(ModelType::VeltPmr);
    // MSK conflicts exist only on VeltPmr with the channel's MSK signalling on; on every other
    // model these cases return nothing.
    const bool msk = veltPmr && record.channel.mskSignalling;
    const auto when = [](bool broken, MarkRule rule) { return broken ? std::optional<MarkRule>(rule) : std::nullopt; };
    switch (cell) {
    case CL_Mch_WNM:
    case CL_Mch_WNM_Pmr:
        // Bandwidth values 2 and 3 are marked when bit 4 of the image's bandwidth flags is clear;
        // popup items are checked this way only on the Pmr model.
        return when((use == MarkUse::Cell || model == static_cast<int>(ModelType::Pmr)) && ExtraBandwidth(value) &&
                        !GetBit(record.Image()[MemMap::BandwidthFlags], WideNarrowAllowedBit),
                    MarkRule::BandwidthNotEnabled);
    // The Pmr mute cell is marked only in cell use, never as a popup item, while the other mute
    // cell is marked in both uses.
    case CL_Mch_CH_Mute_Pmr: return when(use == MarkUse::Cell && msk && value == MutedAlways, MarkRule::MuteOffWithMsk);
    case CL_Mch_CH_Mute: return when(msk && value == MutedAlways, MarkRule::MuteOffWithMsk);
    case CL_Mch_Moni_Pmr: return when(msk && value != MskMonitorA && value != MskMonitorB, MarkRule::MonitorWithMsk);
    case CL_Mch_Sel_Pmr: return when(msk && value != MskSelectiveCall, MarkRule::SelectiveCallWithMsk);
    case CL_Mch_Call_Pmr:
    case CL_Mch_PTT_Pmr: return when(msk && value != 0, MarkRule::OptionOnWithMsk);
    default: return std::nullopt;
    }
}

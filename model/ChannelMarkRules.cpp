#include "model/ChannelMarkRules.h"

#include "cells/CellIds.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/ModelType.h"
#include "model/cmcCellCapsule.h"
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

std::uint8_t ChannelOptionMarks(std::uint32_t cell, std::int32_t value, int model, const datCh& record, MarkUse use)
{
    const bool veltPmr = model == static_cast<int>(ModelType::VeltPmr);
    const bool msk = veltPmr && record.channel.mskSignalling;
    bool first = false;
    bool second = false;
    switch (cell) {
    case CL_Mch_WNM:
    case CL_Mch_WNM_Pmr:
        first = (use == MarkUse::Cell || model == static_cast<int>(ModelType::Pmr)) && ExtraBandwidth(value) &&
                !GetBit(record.Image()[MemMap::BandwidthFlags], WideNarrowAllowedBit);
        break;
    case CL_Mch_CH_Mute_Pmr:
        first = use == MarkUse::Cell && msk && value == MutedAlways;
        break;
    case CL_Mch_CH_Mute: first = msk && value == MutedAlways; break;
    case CL_Mch_Moni_Pmr: first = msk && value != MskMonitorA && value != MskMonitorB; break;
    case CL_Mch_Sel_Pmr: second = msk && value != MskSelectiveCall; break;
    case CL_Mch_Call_Pmr:
    case CL_Mch_PTT_Pmr: second = msk && value != 0; break;
    default: break;
    }
    return static_cast<std::uint8_t>((first ? CapsuleFlag::Mismatch : 0) | (second ? CapsuleFlag::OutOfRange : 0));
}

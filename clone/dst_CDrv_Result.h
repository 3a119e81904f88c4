#pragma once
// The outcome of one clone operation, handed to the completion callback and destroyed when it
// returns.
#include <cstdint>

#include "base/cmcBuff.h"
#include "clone/CloneResultCodes.h"
#include "model/cmcEeprom.h"

struct dst_CDrv_Result {
    int32_t operation = 0;
    int32_t result = clonecode::PortNotOpened;
    int32_t model = 0;
    int32_t extra = 0;
    cmcBuff payload;   // the information reply's record (information exchange only)
    cmcEeprom image;   // what a read received; the bytes a write sends
    cmcBuff received;  // one bit per image address that a read delivered
};

#pragma once
// What the program says after the read-back that follows its write: written and verified, the
// addresses that hold other bytes, or that the data could not be verified.
#include "core/CloneCommands.h"
#include "core/OpResult.h"

// `verified` is how the Verify chain ended, `commands` holds its differences.
OpResult VerifyResult(const FlowResult& verified, const CloneCommands& commands);

#pragma once
// How a failed expectation prints a flow's result: its outcome by name and its code.
#include <ostream>

#include "core/FlowResult.h"

inline void PrintTo(const FlowResult& result, std::ostream* out)
{
    static constexpr const char* Names[] = {"Done", "Cancelled", "Refused", "LinkFailed",
                                            "FileFailed", "VerifyMismatch", "Unverified"};
    *out << Names[static_cast<int>(result.outcome)] << '(' << result.code << ')';
}

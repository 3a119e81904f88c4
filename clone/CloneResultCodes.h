#pragma once
// Operation and result codes of the clone link.
#include <cstdint>

// Operation codes; codes from 4 on belong to the maintenance operations.
namespace cloneop {
enum : int32_t { Info = 1, Read = 2, Write = 3 };
}

// Result codes. The driver sets 0 to 10, 17 and 18; the controller's checks of a result add 11,
// 14, 15 and 16.
namespace clonecode {
enum : int32_t {
    Success = 0,
    BlockAccepted = 1, // internal to a read, never final
    PortNotOpened = 2, // also the code of a record that has not run
    EchoError = 4,
    NoResponse = 5,
    BadData = 6,
    CountDiffers = 7,
    Incomplete = 8,
    OutOfRange = 9,
    WriteRejected = 10,
    WrongRadio = 11,
    UnsupportedRevision = 14,
    ImageInvalid = 15,
    ImageNewer = 16,
    PortWriteFailed = 17,
    Cancelled = 18, // the user stopped the operation; it ended at a block boundary
};
}

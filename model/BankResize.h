#pragma once
// Changing the number of channels of a bank. A bank grows by blank channels after its last one
// (the channels of the following banks move up) and shrinks by removing its last channels,
// which must be blank and none of the special channels.
#include <cstdint>

class cmcEeprom;
class RecordService;

struct BankSizeLimits {
    int removable;  // blank channels at the bank's end that may go
    int room;       // channels that may be added: free slots the pool has room for, at least 0
    int smallest;   // size - removable
    int largest;    // size + room
};

// The limits from the pool counters as they stand (the image freshly packed).
BankSizeLimits LimitsOfBank(uint8_t* image, int bank, uint32_t channelKind);

// Sets bank `bank` to `size` channels. A size beyond the limits is first limited, after the
// error "GI_AppMess_ChErr_Overflow" for growth, "GI_AppMess_ChErr_NoCh" for a shrink below
// zero and "GI_AppMess_ChErr_NotBlank" for one into channels that cannot go. Returns whether
// the size changed.
bool ResizeBank(RecordService& service, cmcEeprom& image, int modelType, int bank, int size);

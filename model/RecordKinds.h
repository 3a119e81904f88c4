#pragma once
// The record kinds: every list of the image has a kind number, an index range and flags.
#include <cstdint>

#include "model/ModelType.h"

namespace RecordKind {
enum : uint32_t {
    None = 0,
    ChannelLmr = 1,
    ChannelPmr = 2,
    ChannelVeltPmr = 3,
    ChannelRIva446 = 4,
    UserChar = 5,
    Dtmf = 6,
    ScanList = 7,
    TonePair = 8,
    RxCode = 9,
    TxCode = 10,
    UserTone = 11,
    TwoTone = 12,
    TwoToneTxCommon = 13,
    Bank = 14,
    MskGroup = 15,
    MskCall = 16,
    MskStatus = 17,
    MskShortText = 18,
    DigitalStatus = 19,
    MdcAlias = 20,
    Count = 21,
};
} // namespace RecordKind

struct RecordKindInfo {
    enum Flag : unsigned { ClearAllowed = 1, CopyPaste = 2 };
    int first;      // index range the sheets offer
    int last;
    unsigned flags;
    int entries;    // entries the table holds: indexes 0 ... entries - 1 can be loaded and stored
};

// The table row of a kind; an unknown kind gets the row of kind 0 (nothing to load).
const RecordKindInfo& KindInfo(uint32_t kind);

inline bool IsChannelKind(uint32_t kind)
{
    return kind >= RecordKind::ChannelLmr && kind <= RecordKind::ChannelRIva446;
}

// The channel kind of a model variant: Lmr 1, Pmr 2, VeltPmr 3, RIva446 4.
uint32_t ChannelKindOf(ModelType m);
// The same for a model type number; the spare menu variants 4 and 5 (and anything else) behave
// as Lmr.
uint32_t ChannelKindOfModel(int modelType);

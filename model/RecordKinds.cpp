#include "model/RecordKinds.h"

namespace {

constexpr RecordKindInfo Kinds[RecordKind::Count] = {
    {0, 0, 0, 0},      // no record
    {0, 239, 3, 240},  // channels, Lmr
    {0, 239, 3, 240},  // channels, Pmr
    {0, 239, 3, 240},  // channels, VeltPmr
    {0, 239, 3, 240},  // channels, RIva446
    {0, 15, 3, 16},    // user characters
    {0, 7, 2, 8},      // DTMF memories
    {0, 15, 2, 17},    // scan lists (the table has a 17th entry)
    {0, 39, 2, 40},    // tone pairs
    {1, 8, 2, 11},     // receive codes: entries of the 11-entry decode table
    {0, 31, 2, 32},    // transmit codes
    {0, 14, 0, 15},    // user tones
    {1, 10, 2, 11},    // 2-tone codes: the same decode table
    {0, 9, 2, 0},      // 2-tone transmit common: no record data
    {0, 7, 2, 8},      // banks
    {0, 7, 2, 8},      // MSK identity groups
    {0, 31, 2, 32},    // MSK call list
    {0, 22, 2, 24},    // MSK status messages
    {0, 7, 2, 8},      // MSK short transmit texts
    {0, 31, 2, 32},    // digital status messages
    {0, 99, 3, 100},   // MDC aliases
};

} // namespace

const RecordKindInfo& KindInfo(uint32_t kind)
{
    return Kinds[kind < RecordKind::Count ? kind : RecordKind::None];
}

uint32_t ChannelKindOf(ModelType m)
{
    switch (m) {
    case ModelType::Pmr: return RecordKind::ChannelPmr;
    case ModelType::VeltPmr: return RecordKind::ChannelVeltPmr;
    case ModelType::RIva446: return RecordKind::ChannelRIva446;
    case ModelType::Lmr: break;
    }
    return RecordKind::ChannelLmr;
}

uint32_t ChannelKindOfModel(int modelType)
{
    return ChannelKindOf(ModelOf(modelType));
}

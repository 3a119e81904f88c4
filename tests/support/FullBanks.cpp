/*
 * Builds the full Lmr test image: an initial image unpacked to its defaults, each bank sized to an
 * equal share of the channel slots by integer division, then every slot written as a named channel
 * at its own frequency.
 */
#include "support/FullBanks.h"

#include <algorithm>
#include <cstring>

#include "model/BankQueries.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/cmcEeprom.h"
#include "model/datCh.h"

namespace fullbanks {

namespace {

constexpr int Lmr = 0;
constexpr int BankSlots = MemMap::ChannelSlots / MemMap::Banks;

} // namespace

void SetChannel(cmcEeprom& image, int index, int frequency, const std::string& name)
{
    datCh channel(image.Data());
    // Loads the stored record first, so the fields this function leaves alone keep their values
    // when it is stored back.
    channel.LoadRecord(RecordKind::ChannelLmr, index);
    channel.inUse = true;
    channel.rxFrequency = channel.txFrequency = frequency;
    // The name is blank-padded and cut at the field's size, with no terminator, so "CH7" fills
    // three bytes and the rest stay spaces.
    std::memset(channel.name, ' ', sizeof channel.name);
    std::memcpy(channel.name, name.data(), std::min(name.size(), sizeof channel.name));
    channel.StoreRecord();
}

void FillChannels(cmcEeprom& image, int offset)
{
    for (int index = 0; index < MemMap::ChannelSlots; ++index)
        SetChannel(image, index, FirstFrequency + (index + offset) * ChannelStep, "CH" + std::to_string(index + offset));
}

void FullImage(cmcEeprom& image, int offset)
{
    BuildInitialImage(image, Lmr);
    UnpackDefaults(image);
    for (int bank = 0; bank < MemMap::Banks; ++bank)
        SetBankSize(image.Data(), bank, BankSlots);
    FillChannels(image, offset);
}

} // namespace fullbanks

#pragma once
// The Lmr image the benchmarks work on: every channel slot in use, 30 channels to each of the
// eight banks, channel k at 440 MHz + k * 12.5 kHz named "CH<k>".
#include <string>

class cmcEeprom;

namespace fullbanks {

constexpr int FirstFrequency = 440'000'000;
constexpr int ChannelStep = 12'500;

// Channel `index` in use at `frequency`, named `name`.
void SetChannel(cmcEeprom& image, int index, int frequency, const std::string& name);
// The channels of the full image, their frequencies and names shifted by `offset`.
void FillChannels(cmcEeprom& image, int offset);
// The initial Lmr image, unpacked, with full banks and filled channels.
void FullImage(cmcEeprom& image, int offset);

} // namespace fullbanks

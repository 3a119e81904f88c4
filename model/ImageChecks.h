#pragma once
// The model controller's checks on images and clone files of this radio family, and the address
// ranges it transfers.
#include <cstdint>
#include <vector>

#include "model/AddressRange.h"

class cmcEeprom;

namespace model {
constexpr int32_t ModelCode = 0x5064;
constexpr int32_t ExtraCode = 2;
constexpr int32_t MapRevision = 7;  // written into clone files; files up to it are read
} // namespace model

// 0 when the image carries this family's header, 1 otherwise. Strict also wants the signature
// at the header signature, the model code's copy and the signature at the end of the pool; a pool end that
// places the signature outside the pool makes the image invalid.
int CheckImage(const cmcEeprom& image, bool strict);

// True when the image, unpacked, was written by newer data than this program makes (its data
// generation byte is above 1) and line 0 of "GI_Sys_LockoutNewerData" asks to refuse such data.
bool IsNewerData(const cmcEeprom& image);

// The model type an unpacked image was made for, from its model flags.
int ModelTypeOfImage(const cmcEeprom& image);

// Transfer kinds of GetRanges.
enum TransferKind { CloneWriteRanges = 0, CloneReadRanges = 1, FileSaveRanges = 2, FileLoadRanges = 3 };

// The address ranges of a transfer.
std::vector<AddressRange> GetRanges(int transferKind);

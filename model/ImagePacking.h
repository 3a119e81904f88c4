#pragma once
// Conversion between the radio's packed list pool (in the radio region, found through a
// directory of typed blocks) and the fixed tables of the working region that the cells edit.
// Images smaller than cmcEeprom::ImageSize are left alone.
#include <cstdint>
#include <vector>

class cmcEeprom;

// What an unpack could not read. The tables of those lists keep the content they had.
struct UnpackReport {
    bool noDirectory = false;      // the pool has no directory: no list was read
    int lostEntries = 0;           // directory entries that lie outside the radio region
    std::vector<uint16_t> skipped; // blocks whose data lies outside it, or that every pool holds but this one lacks
    bool badSignature = false;     // the pool does not end with its signature, so its end is in doubt

    bool Complete() const { return !noDirectory && lostEntries == 0 && skipped.empty() && !badSignature; }
};

// Reads every known block through the image's directory into its table. Directory entries come
// from files and radios: an entry whose data would lie outside the radio region is skipped, so
// its table keeps its content, as do tables whose block is missing. Says what it skipped.
UnpackReport Unpack(cmcEeprom& image);

// Whether the pool's end word points just past its signature.
bool PoolEndsWithSignature(const cmcEeprom& image);

// The same for the default image made from an initial clone file: the pool base is taken as
// pool::Base, every table receives all its slots, channel slots 160-239 become copies of channel
// 0 without frequencies, and no alias is in use.
void UnpackDefaults(cmcEeprom& image);

// Rebuilds the pool, its directory and its header from the tables, for the model type's blocks.
// Returns true when the pool overflowed: the blocks from the first one that did not fit are
// missing, and so may be the directory and the signature. An image that overflowed must not be
// saved or sent.
bool Pack(cmcEeprom& image, int modelType);

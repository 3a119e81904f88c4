#pragma once
// What a write changes in the radio, in the words of the pages: the radio's memory as the backup
// read found it against that memory with the written range replaced by the data about to be
// sent. Both are taken as a Clone Read takes the radio, so that the packed lists are compared
// through their tables; only what the write reaches can differ.
#include <string>

#include "core/ImageComparison.h"
#include "model/AddressRange.h"

class cmcEeprom;

// `programDir` holds the initial files whose defaults each side is read against. A range that
// does not lie inside both images changes nothing that could be shown: no rows.
ImageComparison PreviewWrite(const cmcEeprom& radio, const cmcEeprom& sent, const AddressRange& range,
                             const std::string& programDir);

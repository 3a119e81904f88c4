#pragma once
// The record kind behind the cells of a category.
#include <cstdint>

// The kind of `category`; the channel categories follow the model variant. A category outside
// 0 ... 28 is an internal error and stops the program with "Unknown Cell Category. (%d)".
std::uint32_t RecordKindOfCategory(std::uint32_t category, int modelVariant);

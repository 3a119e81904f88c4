#pragma once
// Moving the entries of a record list: inserting a blank entry, removing an entry, and carrying
// a block of entries past its neighbour. Blank entries come from the blank image (the model's
// default image). For channels the references outside the records follow the moved channels,
// and the priority and emergency marks travel with them; every slot keeps its bank's trunking
// flag. `end` is where the moving part of the table ends (exclusive).
#include <cstdint>

// Entries c ... end - 2 move up by one, entry end - 1 drops out, entry c becomes the blank
// image's entry c (the slot's marks kept).
// References to the dropped channel are reset as for a removed one, and an emergency channel
// there becomes not assigned. Returns true when a setting was reset that way.
bool InsertEntry(uint8_t* image, uint8_t* blank, uint32_t kind, int c, int end);

// Entry b is removed: entries b + 1 ... end - 1 move down by one and entry end - 1 becomes the
// blank image's entry.
// References to b take the blank image's values; an emergency channel b becomes not assigned.
// Returns true when a setting was reset that way.
bool RemoveEntry(uint8_t* image, uint8_t* blank, uint32_t kind, int b, int end);

// Entries first ... last change places with their neighbour below (direction +1) or above (-1),
// which must exist.
void CarryBlock(uint8_t* image, uint8_t* blank, uint32_t kind, int first, int last, int direction);

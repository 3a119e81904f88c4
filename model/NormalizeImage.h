#pragma once
// Brings every field of an image into a consistent state: recomputes the fields that summarise
// others (first channel, first scan list, first channel of each bank, flag bits drawn from the
// key assignments and texts), clamps the bank sizes and takes every bit the program does not
// edit from the model's default image.
class cmcEeprom;

enum class NormalizeMode {
    AfterLoad,   // after a file load or clone read: unpacks and fixes old data first
    BeforeSave,  // before a file save: packs at the end
    BeforeSend,  // on the copy a clone write sends: packs at the end
};

enum class NormalizeResult {
    Done,
    PoolOverflow,  // the packing before a save or send did not fit: never save or send it
};

// modelType is the model in force (the spare variants 4 and 5 count as Lmr). An image or
// default image too small to hold the memory map is left alone; before a save or send that
// counts as an overflow.
NormalizeResult NormalizeImage(cmcEeprom& image, const cmcEeprom& defaults, int modelType,
                               NormalizeMode mode);

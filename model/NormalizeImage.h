#pragma once
// Brings every field of an image into a consistent state: recomputes the fields that summarise
// others (first channel, first scan list, first channel of each bank, flag bits drawn from the
// key assignments and texts), clamps the bank sizes and takes every bit the program does not
// edit from the model's default image.
class cmcEeprom;

enum NormalizeMode {
    AfterLoadMode = 0,   // after a file load or clone read: unpacks and fixes old data first
    BeforeSaveMode = 1,  // before a file save: packs at the end
    BeforeSendMode = 2,  // on the copy a clone write sends: packs at the end
};

// modelType is the model in force (the spare variants 4 and 5 count as 0). Returns true when
// the packing of modes 1 and 2 overflowed the pool: such an image must not be saved or sent.
bool NormalizeImage(cmcEeprom& image, const cmcEeprom& defaults, int modelType, int mode);

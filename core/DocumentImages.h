#pragma once
// The document the file and clone commands work on: the images the controller owns and the
// model type in force. The GUI's controller and the command-line tool both hold one and run the
// same flows on it.
#include "model/ImagePacking.h"
#include "model/cmcEeprom.h"

struct DocumentImages {
    cmcEeprom current;  // the document
    cmcEeprom second;   // reset together with the current image
    cmcEeprom defaults; // the model's initial data, unpacked
    int modelType = 0;

    // Every image sized for this family, current and second zero-filled.
    DocumentImages();
};

// What the controller does when a loaded image names another model type: the model type and
// the default image follow it (the GUI also rebuilds its tree), without asking anybody.
class ModelHost {
public:
    virtual void ChangeModel(int modelType) = 0;

protected:
    ~ModelHost() = default;
};

// Current and second image := copies of the default image, each packed for the model type.
void ResetFromDefaults(DocumentImages& document);

// Unpacks the image, takes the model type from it (ChangeModel when it differs) and normalizes
// it against the default image of that type. The GUI then sends its "tree rebuilt" event.
// Returns what the unpack could not read: those lists hold default contents, which the user
// must be told of, but the document is as loaded, not modified.
UnpackReport AfterLoad(DocumentImages& document, cmcEeprom& image, ModelHost& models);

// A file load or clone read becomes the document: images reset from the defaults, the radio
// region of `source` copied into the current and the second image, AfterLoad on the current.
UnpackReport TakeRadioRegion(DocumentImages& document, const cmcEeprom& source, ModelHost& models);

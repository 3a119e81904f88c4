/*
 * Sizes and resets the document's images, and runs the steps shared by every load: unpack, follow
 * the model type the image names, normalize against that type's defaults. TakeRadioRegion chains
 * them: reset from the defaults, copy the radio region in, then run AfterLoad on the current
 * image.
 */
#include "core/DocumentImages.h"

#include "model/ImageChecks.h"
#include "model/NormalizeImage.h"

DocumentImages::DocumentImages()
{
    // Until a model's defaults are loaded, the defaults are a copy of the zero-filled current
    // image.
    current.Resize(cmcEeprom::ImageSize);
    second.Resize(cmcEeprom::ImageSize);
    defaults.Assign(current);
}

void ResetFromDefaults(DocumentImages& document)
{
    document.current.Assign(document.defaults);
    Pack(document.current, document.modelType);
    document.second.Assign(document.defaults);
    Pack(document.second, document.modelType);
}

UnpackReport AfterLoad(DocumentImages& document, cmcEeprom& image, ModelHost& models)
{
    UnpackReport report = Unpack(image);
    const int modelType = ModelTypeOfImage(image);
    // ChangeModel must come before normalizing, since it replaces the defaults that NormalizeImage
    // reads.
    if (modelType != document.modelType)
        models.ChangeModel(modelType);
    NormalizeImage(image, document.defaults, modelType, NormalizeMode::AfterLoad);
    return report;
}

UnpackReport TakeRadioRegion(DocumentImages& document, const cmcEeprom& source, ModelHost& models)
{
    // The source is an image of this family; anything smaller is a wiring fault that must not
    // read past its end.
    if (source.Size() < cmcEeprom::RadioRegionSize)
        return {};
    ResetFromDefaults(document);
    // Bytes past the radio region keep the packed defaults from the reset; both images receive the
    // same region.
    document.current.WriteBlock(0, source.Data(), cmcEeprom::RadioRegionSize);
    document.second.WriteBlock(0, source.Data(), cmcEeprom::RadioRegionSize);
    return AfterLoad(document, document.current, models);
}

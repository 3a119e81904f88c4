/*
 * Accepts a clone file only when its model and extra codes match this model's, setting error to
 * the first mismatch.
 */
#include "clonefile/FamilyFileChecks.h"

#include "clonefile/IcfResult.h"
#include "model/ImageChecks.h"

bool CheckFileModel(int32_t modelCode, int32_t extraCode, int& error)
{
    if (modelCode != model::ModelCode) {
        error = icf::ModelDiffers;
        return false;
    }
    if (extraCode != model::ExtraCode) {
        error = icf::ExtraDiffers;
        return false;
    }
    return true;
}

bool AcceptMapRevision(int32_t revision)
{
    // Older map revisions and the current one are accepted; newer ones are not.
    return revision <= model::MapRevision;
}

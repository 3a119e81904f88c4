#include "core/DocumentCheck.h"

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcFCache.h"
#include "model/CellFamilies.h"
#include "model/CellServices.h"

namespace {

// The document as the cells see it when no window shows it: nothing is open, nothing was
// read from a radio, and no refresh is waited for.
class DocumentCellController final : public CellController {
public:
    explicit DocumentCellController(DocumentImages& document) : document_(document) {}

    int ModelVariant() const override { return document_.modelType; }
    cmcEeprom& CurrentImage() override { return document_.current; }
    cmcFCache& ValueTexts() override { return cache_; }
    void RequestWarningCheck() override {}
    bool IsModified() override { return false; }
    std::string CloneSerialNumber() const override { return {}; }
    std::span<const std::uint8_t> CloneInfo() const override { return {}; }
    bool ChannelWindowOpen() const override { return false; }

private:
    DocumentImages& document_;
    cmcFCache cache_;
};

} // namespace

WarningMarks CheckDocument(DocumentImages& document, cmcGTex& store)
{
    DocumentCellController controller(document);
    CellServices services;
    services.controller = &controller;
    services.behaviours = &ProgramCellBehaviours();
    const CellServices previousServices = Cells::Install(services);
    // Cells ask for the bank sheet showing; with no window nobody answers, and each check
    // takes its own bank.
    cmcEvMan unanswered;
    Globals::Objects objects = Globals::Install({});
    const Globals::Objects previousObjects = objects;
    objects.evMan = &unanswered;
    Globals::Install(objects);
    WarningMarks marks = RunWarningCheck(store, document.modelType);
    Globals::Install(previousObjects);
    Cells::Install(previousServices);
    return marks;
}

#include "core/DocumentCheck.h"

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcFCache.h"
#include "core/ImageCellController.h"
#include "model/CellFamilies.h"
#include "model/CellServices.h"

WarningMarks CheckDocument(DocumentImages& document, cmcGTex& store)
{
    cmcFCache valueTexts;
    ImageCellController controller(document.current, document.modelType, valueTexts);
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

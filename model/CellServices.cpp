/*
 * Keeps one installed set of cell services in a file-local value. Install replaces the set and
 * returns the old one, so a caller can restore it. The accessors for required services stop the
 * program when theirs is null, and missing optional services are reported through a status-bar
 * alert.
 */
#include "model/CellServices.h"

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "model/CellEvents.h"
#include "overlay/cmcGTex.h"

namespace {

CellServices installed;

} // namespace

namespace Cells {

CellServices Install(const CellServices& services)
{
    const CellServices previous = installed;
    installed = services;
    return previous;
}

const CellServices& Services()
{
    return installed;
}

CellController& Controller()
{
    if (!installed.controller)
        FatalStop("Cell services: no controller installed.");
    return *installed.controller;
}

const CellBehaviours& Behaviours()
{
    if (!installed.behaviours)
        FatalStop("Cell services: no cell behaviours installed.");
    return *installed.behaviours;
}

void ReportUnconnected(Unconnected service)
{
    ShowStatusAlert(Globals::Lang().Line("GI_Bottom_NotConnected", static_cast<int>(service)));
}

} // namespace Cells

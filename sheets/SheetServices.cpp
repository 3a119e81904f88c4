/*
 * Keeps one installed service set in file-level state. Controller falls back to a base
 * SheetController, whose defaults describe normal operation.
 */
#include "sheets/SheetServices.h"

namespace {

SheetServices installed;
SheetController normalOperation;

} // namespace

SheetServices Sheets::Install(const SheetServices& services)
{
    return std::exchange(installed, services);
}

SheetController& Sheets::Controller()
{
    return installed.controller ? *installed.controller : normalOperation;
}

ColumnWidthStore* Sheets::Widths()
{
    return installed.widths;
}

/*
 * Installs itself with the current widths, restoring the previous services when destroyed.
 */
#include "print/ui/PrintingScope.h"

PrintingScope::PrintingScope() : outer_(Sheets::Controller())
{
    previous_ = Sheets::Install({this, Sheets::Widths()});
}

PrintingScope::~PrintingScope()
{
    Sheets::Install(previous_);
}

#pragma once
// The warning check on a document without any window, as the command-line tool runs it before
// a write: the program's cell families over the document's current image.
#include "core/DocumentImages.h"
#include "core/WarningCheck.h"

class cmcGTex;

// Installs the cell services over `document` and an event manager nobody answers for the length
// of the check, and restores the previous ones. A timer backend must be active.
WarningMarks CheckDocument(DocumentImages& document, cmcGTex& store);

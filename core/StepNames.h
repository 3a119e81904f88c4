#pragma once
// Undo steps named in the words of the pages: the images before and after a step are compared
// setting by setting (core/ImageComparison), so every kind of edit is named the same way and
// the step knows the cell that shows it.
#include <optional>
#include <string>

#include "core/DocumentChanges.h"

// The overlay entry of the words of undo and redo.
inline constexpr char UndoWords[] = "GI_Undo_Words";

// The setting the step changed ("1-8 / Receive frequency"), the cell acted on when it is among
// them, or the entries it inserted or deleted, with the count of further settings; the first
// difference of each page is its target, the acted cell's page first.
StepPlace NameStep(const cmcEeprom& before, const cmcEeprom& after, int modelType, const ActedCell& acted = {});

// The step of an import: "12 channels imported".
std::string ImportStepName(int channels);

// "&Undo: 1-  3 / RX freq (MHz)" for the Edit menu and the toolbar; "&Undo" without a step.
std::string UndoCaption(const std::optional<StepPlace>& place);
std::string RedoCaption(const std::optional<StepPlace>& place);

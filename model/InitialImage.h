#pragma once
// The settings of a radio out of its box, per model type: the content of the shipped initial
// clone files (tools/make_initial_files.cpp writes them, a test keeps them equal).
class cmcEeprom;

// Fills the image with the model type's factory settings and packs it. Every channel slot holds
// the template of a new channel; the RIva446 variant has the 16 licence-free 446 MHz channels
// in its first bank, the others no channel in use.
void BuildInitialImage(cmcEeprom& image, int modelType);

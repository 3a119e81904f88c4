#pragma once
// The maintenance comparison of the snapshot image with the current image: one line
// "AAAA : BB -> CC" for every address whose byte changed (address, snapshot byte, current
// byte), or "Not match size !" when the images differ in size.
#include <string>

class cmcEeprom;

std::string CompareImages(const cmcEeprom& snapshot, const cmcEeprom& current);

#pragma once
// Named fields of an overlay text ("%port%", "%name%") filled in as plain text: the overlay's
// text is not trusted as a printf format.
#include <string>

std::string FillField(std::string text, const std::string& field, const std::string& value);

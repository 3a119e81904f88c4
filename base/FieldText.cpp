/*
 * Replaces each occurrence of the field with the value, resuming the search past the inserted
 * value.
 */
#include "base/FieldText.h"

std::string FillField(std::string text, const std::string& field, const std::string& value)
{
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
    return text;
}

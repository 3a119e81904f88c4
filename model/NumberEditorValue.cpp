/*
 * Passes each cell operation to the NumberEditor the subclass supplies: Editor(request) formats,
 * steps and parses, while KeyEditor alone decides which keys open the editor.
 */
#include "model/NumberEditorValue.h"

#include <algorithm>

#include "model/CellRequest.h"
#include "model/TypedEntryNote.h"

std::string NumberEditorValue::Format(CellRequest& request, std::int32_t value)
{
    return Editor(request).Format(value);
}

std::int32_t NumberEditorValue::Step(CellRequest& request, std::int32_t value, int direction)
{
    return Editor(request).Step(value, direction);
}

int NumberEditorValue::OpenEditor(CellRequest& request, std::int32_t value)
{
    const std::string text = Editor(request).Format(value);
    // With text of spaces only, find_first_not_of gives npos and min turns it into the size, so
    // the editor opens empty.
    request.capsule.text = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    return OpenInPlaceEditor(request);
}

bool NumberEditorValue::Parse(CellRequest& request, const std::string& text, std::int32_t& value)
{
    const NumberEditor& editor = Editor(request);
    const TypedNumber parsed = editor.Parse(text);
    // On a refused parse, value stays as passed in, and the note shows that value formatted next
    // to the bounds of the range.
    if (parsed.value)
        value = *parsed.value;
    TellTypedEntry({TypedSubject::Setting, parsed.fit, text, Format(request, value), Format(request, editor.Lowest()),
                    Format(request, editor.Highest())});
    return parsed.value.has_value();
}

bool NumberEditorValue::BeginsValue(std::int32_t key) const
{
    return KeyEditor().BeginsValue(static_cast<char>(key));
}

/*
 * ApplyText walks a cell text once. A backslash skips itself and the next character, and a
 * parenthesised span goes to ApplyAttribute. A '!' marks the next letter as clearing, and any
 * other character goes to the look as a flag letter. A "$" attribute reads a model body from the
 * language overlay and walks it one level deeper, with the same counters.
 */
#include "cells/CellAttributes.h"

#include <string>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "cells/CellTextScan.h"
#include "cells/cmcCellObj.h"
#include "overlay/cmcGTex.h"

namespace {

// Models may use models; a chain deeper than this can only be a model that uses itself.
constexpr int MaxModelDepth = 16;

void ApplyText(cmcCellObj& cell, std::string_view text, CellCounters* counters, int depth);

// Consumes the prefix only on a match, so on a mismatch the whole text is left for the next prefix
// tried.
bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

void ApplyModel(cmcCellObj& cell, std::string_view name, CellCounters* counters, int depth)
{
    // The top text is depth 0, so sixteen nested models apply and the seventeenth is fatal, which
    // is where a model naming itself ends.
    if (depth >= MaxModelDepth)
        FatalStop("Cannot use the specified cell model.\n'" + std::string(name) + "'");
    // Models always come from the language overlay, whatever store the cell text came from.
    const std::string body = Globals::Lang().Line("CellModel_" + std::string(name), 0);
    ApplyText(cell, body, counters, depth + 1);
}

void ApplyCounterOperation(std::string_view text, CellCounters* counters)
{
    // CounterAt checks and skips the "@chN" reference: "@ch3++" adds one, "@ch3=5" sets 5,
    // anything else changes nothing.
    std::int32_t& counter = CounterAt(text, counters);
    text = SkipBlanks(text);
    // Counters wrap rather than overflow.
    if (text.substr(0, 2) == "++")
        counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
    else if (TakePrefix(text, "="))
        counter = ParseDecimal(text);
}

void ApplyFlag(CellLook& look, std::string_view text)
{
    // "Flag5=1" sets flag 5; any other shape is silently ignored.
    if (text.size() >= 3 && text[0] >= '0' && text[0] <= '7' && text[1] == '=' &&
        (text[2] == '0' || text[2] == '1'))
        look.SetFlag(text[0] - '0', text[2] == '1');
}

void ApplyAttribute(cmcCellObj& cell, std::string_view text, CellCounters* counters, int depth)
{
    // An unknown attribute is ignored; "@" stays on the text because CounterAt expects the whole
    // reference.
    if (TakePrefix(text, "$"))
        ApplyModel(cell, text, counters, depth);
    else if (TakePrefix(text, "Color="))
        ColorOfName(std::string(text), cell.color);
    else if (TakePrefix(text, "Font="))
        ApplyFontAttribute(cell, text);
    else if (TakePrefix(text, "%"))
        ApplyBinding(cell, text, counters);
    else if (text.substr(0, 1) == "@")
        ApplyCounterOperation(text, counters);
    else if (TakePrefix(text, "ImageIndex="))
        cell.imageIndex = ParseDecimal(text);
    else if (TakePrefix(text, "PopupMenu="))
        cell.popupMenu = text;
    else if (TakePrefix(text, "Flag"))
        ApplyFlag(cell.look, text);
}

void ApplyText(cmcCellObj& cell, std::string_view text, CellCounters* counters, int depth)
{
    bool clear = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            // The escaped character is skipped entirely.
            i += 2;
        } else if (c == '(') {
            std::size_t close = FindUnescaped(text, ')', i + 1);
            // An unclosed parenthesis takes the rest of the text; i then passes the end and the
            // walk stops.
            if (close == std::string_view::npos)
                close = text.size();
            ApplyAttribute(cell, text.substr(i + 1, close - i - 1), counters, depth);
            i = close + 1;
        } else if (c == '!' && !clear) {
            ++i;
            clear = true;
            continue;
        } else {
            cell.look.ApplyLetter(c, clear);
            ++i;
        }
        // Any other step ends the mark, so "!(" cancels it without clearing anything.
        clear = false;
    }
}

} // namespace

void ApplyAttributeText(cmcCellObj& cell, std::string_view text, CellCounters* counters)
{
    ApplyText(cell, text, counters, 0);
}

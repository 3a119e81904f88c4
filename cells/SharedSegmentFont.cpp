/*
 * Reads the segment font from the language text and keeps one shared copy. Shared reads the font
 * on its first call and caches the result, whether the font was accepted or refused, until Forget
 * resets the cache. A refused font is reported by TellRefused, which picks the message line for
 * the error and fills in the failing line's number.
 */
#include "cells/SharedSegmentFont.h"

#include <sstream>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* FontKey = "GI_PCG_Seg_Data";
// One line per refusal, in the order of SegmentFontError; "%d" is the line that failed.
constexpr const char* RefusedKey = "GI_AppMess_SegFont_Refused";

struct SharedFont {
    // `read` tells "not yet read" apart from "read and refused", so a refused font is neither read
    // nor reported again.
    bool read = false;
    std::optional<Segchar> font;
};

SharedFont& Shared()
{
    static SharedFont shared;
    return shared;
}

std::vector<std::string> Lines(const std::string& body)
{
    std::vector<std::string> lines;
    std::istringstream in(body);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void TellRefused(const SegmentFontRead& read)
{
    std::string text = Globals::Lang().Line(RefusedKey, static_cast<int>(read.error) - 1);
    if (const auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(read.line + 1));
    ShowAppMessage(text, mb::IconStop);
}

} // namespace

namespace SegmentFonts {

std::optional<Segchar> ReadFromLanguage()
{
    SegmentFontRead read = Segchar::Read(Lines(Globals::Lang().Body(FontKey)));
    if (read.error != SegmentFontError::None)
        TellRefused(read);
    return std::move(read.font);
}

const Segchar* Shared()
{
    SharedFont& shared = ::Shared();
    if (!shared.read) {
        shared.font = ReadFromLanguage();
        shared.read = true;
    }
    return shared.font ? &*shared.font : nullptr;
}

// Assigning a default SharedFont clears both the font and the read mark.
void Forget() { ::Shared() = SharedFont{}; }

} // namespace SegmentFonts

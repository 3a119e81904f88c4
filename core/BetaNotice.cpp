/*
 * Decides from one overlay line whether the beta notice is shown, and builds the notice's caption
 * and text from the application title.
 */
#include "core/BetaNotice.h"

#include <charconv>

bool BetaNoticeWanted(const std::string& brcLine)
{
    long value = 0;
    const char* end = brcLine.data() + brcLine.size();
    auto [last, error] = std::from_chars(brcLine.data(), end, value);
    // The whole line must parse: "0" hides the notice, while "", " 0", "1" and "abc" show it,
    // since from_chars skips no blanks and fails on empty text.
    bool isNumber = error == std::errc() && last == end;
    return !isNumber || value != 0;
}

std::string BetaNoticeCaption(const std::string& appTitle) { return appTitle + "(Beta)"; }

std::string BetaNoticeText(const std::string& appTitle) { return appTitle + " Beta Version"; }

#include "cli/MessageLog.h"

#include <cstdio>

#include "platform/Cp1252Codes.h"

namespace {

// A message's first paragraph says what happened; the rest are hints such as the cable checks.
std::string Headline(const std::string& text)
{
    std::string headline = text.substr(0, text.find("\n\n"));
    for (char& c : headline) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return headline;
}

} // namespace

int MessageLog::Show(const std::string& text, const std::string&, unsigned flags)
{
    headlines_.push_back(Headline(text));
    return UnansweredAnswer(flags);
}

void MessageLog::Fatal(const std::string& text, const std::string& caption)
{
    std::fprintf(stderr, "%s: %s\n", Cp1252ToUtf8(caption).c_str(), Cp1252ToUtf8(text).c_str());
}

/*
 * Splits clone file input into lines for the reader, either by slicing a view of text in memory or
 * by reading a C file one character at a time into a buffer of its own. Both keep at most
 * MaxLineLength characters of a line. FileLines records when a line was cut and passes over the
 * rest of it only at the next call.
 */
#include "clonefile/IcfLineSource.h"

#include <algorithm>

#include "clonefile/IcfLines.h"

namespace icf {

bool TextLines::Next(std::string_view& line)
{
    if (rest_.empty())
        return false;
    const std::size_t end = rest_.find('\n');
    // With no LF left, end is npos and min keeps the first MaxLineLength characters. The whole
    // rest is then used up, and so is the cut part of a longer line.
    line = rest_.substr(0, std::min(end, MaxLineLength));
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    return true;
}

bool FileLines::Next(std::string_view& line)
{
    if (cut_)
        SkipRestOfLine();
    line_.clear();
    bool any = false;
    // The loop stops at MaxLineLength without reading further, so the LF of a cut line is still
    // unread.
    for (int c; line_.size() < MaxLineLength && (c = std::getc(file_)) != EOF;) {
        any = true;
        if (c == '\n')
            break;
        line_ += static_cast<char>(c);
    }
    // A line of exactly the kept length still has its LF to come.
    cut_ = line_.size() == MaxLineLength;
    line = line_;
    // any is set by the first character read, LF included, so an empty line still returns true.
    // Only a read that meets the end at once gives false.
    return any;
}

void FileLines::SkipRestOfLine()
{
    for (int c; (c = std::getc(file_)) != EOF && c != '\n';) {
    }
    cut_ = false;
}

} // namespace icf

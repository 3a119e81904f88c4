#include "clonefile/IcfLineSource.h"

#include <algorithm>

#include "clonefile/IcfLines.h"

namespace icf {

bool TextLines::Next(std::string_view& line)
{
    if (rest_.empty())
        return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, std::min(end, MaxLineLength));
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    return true;
}

bool FileLines::Next(std::string_view& line)
{
    line_.clear();
    bool any = false;
    for (int c; (c = std::getc(file_)) != EOF;) {
        any = true;
        if (c == '\n')
            break;
        if (line_.size() < MaxLineLength)
            line_ += static_cast<char>(c);
    }
    line = line_;
    return any;
}

} // namespace icf

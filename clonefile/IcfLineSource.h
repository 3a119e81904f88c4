#pragma once
// Lines of a clone file, from a file or from text in memory, each without its LF. Only the
// first MaxLineLength characters of a line are kept: no valid line is longer, and the kept
// part is enough to refuse a data line or to read a remark. The rest of a longer line is
// passed over only when the next line is asked for, so that a refused endless line (a device
// that never ends its line) is never read to its end.
#include <cstdio>
#include <string>
#include <string_view>

namespace icf {

class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line; false at the end of the input. The view lasts until the next call.
    virtual bool Next(std::string_view& line) = 0;
    // True when the input ended by a read error rather than at its end.
    virtual bool Failed() const { return false; }
};

class TextLines final : public LineSource {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}
    bool Next(std::string_view& line) override;

private:
    std::string_view rest_;
};

// Reads from an open file, which stays the caller's.
class FileLines final : public LineSource {
public:
    explicit FileLines(std::FILE* file) : file_(file) {}
    bool Next(std::string_view& line) override;
    bool Failed() const override { return std::ferror(file_) != 0; }

private:
    void SkipRestOfLine();

    std::FILE* file_;
    std::string line_;
    bool cut_ = false; // the last line was longer than what was kept
};

} // namespace icf

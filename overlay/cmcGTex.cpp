/*
 * Find searches the index and otherwise calls ScanStep, which reads one line at a time from
 * scanPosition_ until the key turns up. Line then seeks to the entry's body, or to the place
 * remembered after its last line, and reads forward through ReadCached. For a file, ReadCached
 * serves lines from a most-recently-used list keyed by start offset. All readers share position_,
 * which is a byte offset for a file and a line number for an array, and which points just after
 * the last line read.
 */
#include "overlay/cmcGTex.h"

#include <string_view>

#include "base/MessageBox.h"

namespace {

const char* const EndKey = "End_Of_Ovl";

bool IsKeyLine(const std::string& line)
{
    // A "#" followed straight away by the line end is not a key line.
    return line.size() >= 2 && line[0] == '#' && line[1] != '\n';
}

std::string WithoutLineEnd(const std::string& line)
{
    auto end = line.find('\n');
    // Cuts at the '\n' that the read functions append to a complete line.
    return end == std::string::npos ? line : line.substr(0, end);
}

} // namespace

cmcGTex::cmcGTex() { buffer_.reserve(MaxLine + 2); }

cmcGTex::~cmcGTex() { Reset(); }

void cmcGTex::Reset()
{
    // The source, file name and line array stay; the next lookup reopens the source and scans
    // again from the start.
    file_.reset();
    opened_ = false;
    position_ = 0;
    scanPosition_ = 0;
    cache_.clear();
    cacheCount_ = 0;
    index_.clear();
    indexCount_ = 0;
    moreToScan_ = true;
}

bool cmcGTex::Open(const std::string& fileName)
{
    Reset();
    lines_ = nullptr;
    fileName_ = fileName;
    source_ = Source::File;
    // A file that cannot be opened is only noticed at the first lookup, which then stops the
    // program.
    return true;
}

bool cmcGTex::SetLines(const char* const* lines)
{
    if (source_ != Source::None || !lines)
        return false;
    lines_ = lines;
    lineCount_ = 0;
    // The post-increment counts the end marker itself; a null pointer ends the count without being
    // counted. Example: {"#a", "x", "#End_Of_Ovl"} gives 3.
    while (lines_[lineCount_] && std::string_view(lines_[lineCount_++]) != "#End_Of_Ovl") {
    }
    source_ = Source::Lines;
    return true;
}

bool cmcGTex::OpenSource()
{
    if (opened_)
        return true;
    if (source_ == Source::File) {
        // Binary mode: line ends are handled here, so CR LF and LF files read alike everywhere.
        file_.reset(std::fopen(fileName_.c_str(), "rb"));
        opened_ = file_ != nullptr;
    } else {
        opened_ = source_ == Source::Lines;
    }
    return opened_;
}

bool cmcGTex::Seek(long position)
{
    if (!opened_ || position < 0)
        return false;
    position_ = position;
    // For an array, setting the line number is the whole seek.
    return source_ == Source::Lines || std::fseek(file_.get(), position, SEEK_SET) == 0;
}

bool cmcGTex::ReadFromLines()
{
    if (position_ >= lineCount_)
        return false;
    std::string_view line(lines_[position_]);
    // A line longer than MaxLine is cut to MaxLine bytes and gets no '\n'.
    buffer_.assign(line.substr(0, MaxLine));
    if (line.size() <= MaxLine)
        buffer_ += '\n';
    ++position_;
    return true;
}

int cmcGTex::NextChar()
{
    int c = std::fgetc(file_.get());
    // CR LF becomes one '\n'; a lone CR is returned as it is, and the byte after it is pushed
    // back.
    if (c == '\r') {
        int next = std::fgetc(file_.get());
        if (next == '\n')
            return '\n';
        if (next != EOF)
            std::ungetc(next, file_.get());
    }
    return c;
}

bool cmcGTex::ReadFromFile()
{
    ++sourceReads_;
    buffer_.clear();
    int c;
    while ((c = NextChar()) != EOF) {
        buffer_ += static_cast<char>(c);
        if (c == '\n')
            break;
        // Example: with MaxLine 8191, a line of exactly 8191 bytes still gets its '\n' and the
        // next read begins on the following line. With a longer line, the stream is set back so
        // that the rest is read as the next line.
        if (buffer_.size() == MaxLine) {
            // A line of exactly the maximum length still owns its line end.
            long at = std::ftell(file_.get());
            int next = NextChar();
            if (next == '\n')
                buffer_ += '\n';
            else if (next != EOF && std::fseek(file_.get(), at, SEEK_SET) != 0)
                return false;
            break;
        }
    }
    // Reading nothing means end of file; bytes without a final line end still make a line.
    if (buffer_.empty())
        return false;
    // position_ becomes the offset after the line, line end included.
    position_ = std::ftell(file_.get());
    return position_ >= 0;
}

bool cmcGTex::ReadUncached()
{
    return source_ == Source::Lines ? ReadFromLines() : ReadFromFile();
}

bool cmcGTex::ReadCached()
{
    if (source_ == Source::Lines)
        return ReadFromLines();
    // A hit moves the entry to the front and sets the file to the end of the cached line, so a
    // later uncached read continues in step.
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (it->start != position_)
            continue;
        buffer_ = it->text;
        position_ += it->length;
        cache_.splice(cache_.begin(), cache_, it);
        return std::fseek(file_.get(), position_, SEEK_SET) == 0;
    }
    long start = position_;
    if (!ReadFromFile())
        return false;
    // At capacity, the least recently used line at the back makes room; cacheCount_ follows the
    // list length.
    if (cacheCount_ == CacheCapacity)
        cache_.pop_back();
    else
        ++cacheCount_;
    // length is the number of bytes the read consumed, so a later hit can advance position_
    // without reading.
    cache_.push_front({start, position_ - start, buffer_});
    return true;
}

void cmcGTex::ScanStep()
{
    if (!moreToScan_)
        return;
    // Any failure, such as an unopenable file, a bad seek or the end of the source, ends scanning
    // until Reset.
    if (!OpenSource() || !Seek(scanPosition_) || !ReadUncached()) {
        moreToScan_ = false;
        return;
    }
    if (IsKeyLine(buffer_)) {
        std::string key = WithoutLineEnd(buffer_.substr(1));
        // The body and the known position both begin just after the key line, with knownLine 0.
        index_.push_back({key, position_, 0, position_});
        ++indexCount_;
        // Scanning stops after the end marker, so keys after it are never indexed.
        if (key == EndKey)
            moreToScan_ = false;
    }
    // The scan keeps its own place, because Line moves position_ between steps.
    scanPosition_ = position_;
}

cmcGTex::IndexEntry* cmcGTex::Find(const std::string& key)
{
    int depth = 0;
    for (auto it = index_.begin(); it != index_.end(); ++it, ++depth) {
        if (it->key != key)
            continue;
        // Entries at depth 0 to MoveToFrontDepth stay where they are; a deeper hit moves to the
        // head to shorten later searches.
        if (depth > MoveToFrontDepth)
            index_.splice(index_.begin(), index_, it);
        // A splice does not move list nodes, so the pointer stays valid until Reset clears the
        // index.
        return &*it;
    }
    while (moreToScan_) {
        int before = indexCount_;
        ScanStep();
        // Only the newest entry can be the key; a step that reads a body line adds nothing.
        if (indexCount_ > before && index_.back().key == key)
            return &index_.back();
    }
    return nullptr;
}

bool cmcGTex::SkipLines(int count)
{
    for (int i = 0; i < count; ++i)
        if (!ReadCached())
            return false;
    return true;
}

std::string cmcGTex::Line(const std::string& key, int n)
{
    IndexEntry* entry = Find(key);
    if (!entry || n < 0)
        Fail(key);
    // Example: after Line(k, 3), knownLine is 4, so Line(k, 5) seeks to knownPosition and skips
    // one line, while Line(k, 2) starts at the body and skips two.
    bool positioned = n < entry->knownLine
                          ? Seek(entry->bodyPosition) && SkipLines(n)
                          : Seek(entry->knownPosition) && SkipLines(n - entry->knownLine);
    if (!positioned || !ReadCached())
        Fail(key);
    // Line n + 1 begins where this read ended.
    entry->knownLine = n + 1;
    entry->knownPosition = position_;
    return WithoutLineEnd(buffer_);
}

std::string cmcGTex::Body(const std::string& key)
{
    std::string body;
    for (int n = 0;; ++n) {
        std::string line = Line(key, n);
        // Stops at the next key line or at any line beginning with '#'; a source ending first
        // reaches Line's fatal stop.
        if (!line.empty() && line[0] == '#')
            return body;
        // '\n' goes only between lines, so the body has no trailing line end.
        if (n > 0)
            body += '\n';
        body += line;
    }
}

void cmcGTex::Fail(const std::string& key)
{
    FatalStop("GTEX Error !\nThe index '" + key + "' was not found.");
}

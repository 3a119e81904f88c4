#pragma once
// Keyed text store over one overlay: a file or a built-in array of lines made of "#key" lines,
// each followed by its body lines. The store reads lazily: its index of keys grows one line per
// scan step only as far as lookups need, recently read lines are cached, and each entry
// remembers where its last-read line ended so that walking a body costs one read per line.
#include <cstdint>
#include <cstdio>
#include <list>
#include <memory>
#include <string>

class cmcGTex {
public:
    cmcGTex();
    ~cmcGTex();
    cmcGTex(const cmcGTex&) = delete;
    cmcGTex& operator=(const cmcGTex&) = delete;

    // Drops index and cache and makes the named file the source; it is opened at the first lookup.
    bool Open(const std::string& fileName);
    // Only for a store without a source: the built-in array (ending with "#End_Of_Ovl").
    bool SetLines(const char* const* lines);

    // Body line n of the entry, without its line end; lines past the body are the following lines
    // of the source. A missing key or an unreadable line is a fatal stop.
    std::string Line(const std::string& key, int n = 0);
    // The body up to the first non-empty line that begins with '#', lines joined by '\n'.
    std::string Body(const std::string& key);

    // Longest line text delivered; a longer physical line is split.
    static constexpr std::size_t MaxLine = 8191;
    static constexpr int CacheCapacity = 64;
    // Entries found deeper than this in the index move to its head.
    static constexpr int MoveToFrontDepth = 10;

    // Counters for tests and diagnostics.
    int IndexCount() const { return indexCount_; }
    int CacheCount() const { return cacheCount_; }
    long SourceReads() const { return sourceReads_; }

private:
    enum class Source { None = 0, Lines = 1, File = 2 };

    struct CacheEntry {
        long start;        // where the line begins
        long length;       // bytes in the source, line end included
        std::string text;  // the line, with '\n' when it was complete
    };
    struct IndexEntry {
        std::string key;
        long bodyPosition;
        int knownLine = 0;    // line number that begins at knownPosition
        long knownPosition;
    };

    void Reset();
    bool OpenSource();
    bool Seek(long position);
    bool ReadUncached();
    bool ReadCached();
    bool ReadFromLines();
    bool ReadFromFile();
    int NextChar();
    void ScanStep();
    IndexEntry* Find(const std::string& key);
    bool SkipLines(int count);
    [[noreturn]] void Fail(const std::string& key);

    Source source_ = Source::None;
    bool opened_ = false;
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    const char* const* lines_ = nullptr;
    long lineCount_ = 0; // up to and including the end marker
    long position_ = 0;
    std::string fileName_;
    std::string buffer_;
    long scanPosition_ = 0;
    std::list<CacheEntry> cache_; // most recently used first
    int cacheCount_ = 0;
    std::list<IndexEntry> index_; // in the order found, except entries moved to the front
    int indexCount_ = 0;
    bool moreToScan_ = true;
    long sourceReads_ = 0;
};

// The help overlay: a file source with the indexed line lookup only.
class cmcHelpGTex : private cmcGTex {
public:
    using cmcGTex::Line;
    using cmcGTex::Open;
};

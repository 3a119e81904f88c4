#pragma once
// The recent-file list: full paths, most recent first, at most `capacity` entries. Two paths
// are one entry when their texts are equal ignoring case.
#include <string>
#include <vector>

class cmcRecent {
public:
    explicit cmcRecent(int capacity);

    // Both remove every entry equal to `path` first, then trim the list to the capacity.
    void AddFront(const std::string& path);
    void AddBack(const std::string& path);
    void Clear();
    int Count() const;
    int Capacity() const { return capacity_; }

    // The full path of entry `index`; empty when there is no such entry.
    std::string Path(int index) const;
    // Empty when there is no such entry; else the entry, shortened to its file name when it
    // lies in `folder` (trailing '/' ignored, case ignored).
    std::string DisplayName(int index, const std::string& folder) const;

private:
    void Remove(const std::string& path);
    void Trim();

    int capacity_;
    std::vector<std::string> entries_;
};

/*
 * Keeps a bounded, ordered list of file paths. Adding a path first drops every entry equal to it
 * ignoring case, then inserts it at the front or the back, then cuts the list back to the
 * capacity. Readers get paths by index, with an out-of-range index giving empty, and a display
 * form that drops the folder when it matches a given one.
 */
#include "core/cmcRecent.h"

#include <algorithm>
#include <string_view>

#include "platform/TextNoCase.h"

namespace {

std::string_view WithoutTrailingSlashes(std::string_view folder)
{
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    return folder;
}

} // namespace

// A negative capacity becomes 0, so every add leaves the list empty.
cmcRecent::cmcRecent(int capacity)
    : capacity_(std::max(capacity, 0))
{
}

void cmcRecent::AddFront(const std::string& path)
{
    Remove(path);
    // When the list is full, a new path added at the front pushes the last entry off in Trim.
    entries_.insert(entries_.begin(), path);
    Trim();
}

void cmcRecent::AddBack(const std::string& path)
{
    Remove(path);
    // When the list is full, a new path added at the back is cut again at once by Trim.
    entries_.push_back(path);
    Trim();
}

void cmcRecent::Clear()
{
    entries_.clear();
}

int cmcRecent::Count() const
{
    return static_cast<int>(entries_.size());
}

std::string cmcRecent::Path(int index) const
{
    return (index >= 0 && index < Count()) ? entries_[static_cast<size_t>(index)] : std::string();
}

std::string cmcRecent::DisplayName(int index, const std::string& folder) const
{
    std::string path = Path(index);
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return path;
    // Trailing slashes are ignored on both sides, so "/a/b//x" shown against folder "/A/B/" gives
    // "x".
    std::string_view entryFolder = WithoutTrailingSlashes(std::string_view(path).substr(0, slash));
    if (!SameTextNoCase(entryFolder, WithoutTrailingSlashes(folder)))
        return path;
    return path.substr(slash + 1);
}

void cmcRecent::Remove(const std::string& path)
{
    std::erase_if(entries_, [&](const std::string& entry) { return SameTextNoCase(entry, path); });
}

void cmcRecent::Trim()
{
    if (entries_.size() > static_cast<size_t>(capacity_))
        entries_.resize(static_cast<size_t>(capacity_));
}

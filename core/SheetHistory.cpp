/*
 * Keeps one saved position per descriptor in a list ordered newest first. Remember moves a page to
 * the front, so Newest is the front entry and Find returns the only match.
 */
#include "core/SheetHistory.h"

#include <algorithm>

void SheetHistory::Remember(const SheetPosition& position)
{
    entries_.remove_if([&](const SheetPosition& entry) { return entry.descriptor == position.descriptor; });
    entries_.push_front(position);
}

std::optional<SheetPosition> SheetHistory::Find(const std::string& descriptor) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const SheetPosition& entry) { return entry.descriptor == descriptor; });
    if (found == entries_.end())
        return std::nullopt;
    return *found;
}

std::optional<SheetPosition> SheetHistory::Newest() const
{
    if (entries_.empty())
        return std::nullopt;
    return entries_.front();
}

#pragma once
// A file of a name nobody has taken yet: made empty and kept for its caller with one call, so
// that no file is ever overwritten, not even one that appears meanwhile in the same folder.
#include <functional>
#include <optional>
#include <string>

// Tries `name(1)`, `name(2)` and on in `folder` and makes the first free one an empty file, to
// be replaced by the caller's file; its path, or nothing when no file can be made there.
std::optional<std::string> ReserveNewFile(const std::string& folder, const std::function<std::string(int copy)>& name);

// Removes a reserved file whose content could not be saved.
void DropReservedFile(const std::string& path);

// Makes `folder` and any folder missing above it, each readable by the user only; true when
// the folder is there afterwards.
bool MakePrivateFolders(const std::string& folder);

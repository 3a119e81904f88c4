#pragma once
// Replacing a file whole: the text goes to a temporary file beside it, which is flushed to the
// disk and only then renamed over the file. A write that fails or is cut short therefore
// leaves the old file exactly as it was, and the temporary file is removed.
#include <sys/types.h>

#include <string>
#include <string_view>

enum class FileReplace {
    Ok,
    CannotCreate, // no temporary file beside it, or the path names a folder or a read-only file
    WriteFailed,  // writing, flushing or renaming failed; the old file is unchanged
};

// `newFileMode` are the permissions of a file that did not exist (less the umask); a replaced
// file keeps its own. A symbolic link is followed: the file it names is replaced. A device or
// pipe (such as /dev/stdout) holds no file to keep and is written directly.
FileReplace ReplaceFile(const std::string& path, std::string_view text, mode_t newFileMode = 0666);

// Whether ReplaceFile could start on `path`: tried with a temporary file that is removed at
// once, so an existing file is neither opened nor changed (nor is a device).
bool CanReplaceFile(const std::string& path);

#pragma once
// Files as tests look at them: the whole content of one, and a disk that fills up half-way.
#include <cstddef>
#include <functional>
#include <string>

// The bytes of the file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Runs `write` in a child process whose files cannot grow beyond `limit` bytes, as on a disk
// that fills up; a write past it fails instead of ending the process. Returns the value
// `write` returned (0 ... 255), or -1 when the child did not end normally.
int RunWithFileSizeLimit(std::size_t limit, const std::function<int()>& write);

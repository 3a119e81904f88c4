#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Tests that write files use one so that they never touch the user's own files
// and never meet each other when run in parallel.
#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Path() + "/" + name
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

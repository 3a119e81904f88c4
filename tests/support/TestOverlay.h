#pragma once
// Installs overlay stores as the global language (and help) stores for the lifetime of the
// object: the built English overlay, or a built-in array of lines for a small fixture.
#include <string>

#include "base/Globals.h"
#include "overlay/cmcGTex.h"

class ScopedLanguage {
public:
    // The English overlay built beside the test executables.
    ScopedLanguage();
    // Another overlay built beside the test executables, such as "RT5064N_DE.OVL".
    explicit ScopedLanguage(const std::string& builtOverlay);
    // A fixture overlay; the array must end with "#End_Of_Ovl" and outlive this object.
    explicit ScopedLanguage(const char* const* lines);
    ~ScopedLanguage();
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

    cmcGTex& store() { return lang_; }

private:
    void Install();

    cmcGTex lang_;
    Globals::Objects previous_;
};

// Full path of a file built into the program directory (overlays, initial clone files).
std::string BuiltDataPath(const std::string& fileName);

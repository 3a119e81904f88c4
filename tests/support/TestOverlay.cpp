/*
 * Locates files built beside the tests through the RT_TEST_BIN_DIR macro, and swaps a language
 * store into the globals for one object's lifetime.
 */
#include "support/TestOverlay.h"

#include <string>

std::string BuiltDataPath(const std::string& fileName)
{
    return std::string(RT_TEST_BIN_DIR) + "/" + fileName;
}

ScopedLanguage::ScopedLanguage() : ScopedLanguage(std::string("RT5064N_EN.OVL")) {}

ScopedLanguage::ScopedLanguage(const std::string& builtOverlay)
{
    lang_.Open(BuiltDataPath(builtOverlay));
    Install();
}

ScopedLanguage::ScopedLanguage(const char* const* lines)
{
    lang_.SetLines(lines);
    Install();
}

void ScopedLanguage::Install()
{
    // Install({}) hands back the objects in force; they are kept for the destructor and
    // reinstalled with only lang replaced.
    Globals::Objects objects = Globals::Install({});
    previous_ = objects;
    objects.lang = &lang_;
    Globals::Install(objects);
}

ScopedLanguage::~ScopedLanguage() { Globals::Install(previous_); }

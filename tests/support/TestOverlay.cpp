#include "support/TestOverlay.h"

#include <string>

std::string BuiltDataPath(const std::string& fileName)
{
    return std::string(RT_TEST_BIN_DIR) + "/" + fileName;
}

ScopedLanguage::ScopedLanguage()
{
    lang_.Open(BuiltDataPath("RT5064N_EN.OVL"));
    Install();
}

ScopedLanguage::ScopedLanguage(const char* const* lines)
{
    lang_.SetLines(lines);
    Install();
}

void ScopedLanguage::Install()
{
    Globals::Objects objects = Globals::Install({});
    previous_ = objects;
    objects.lang = &lang_;
    Globals::Install(objects);
}

ScopedLanguage::~ScopedLanguage() { Globals::Install(previous_); }

// The German overlays against the English ones, fragment by fragment: the same fragments, the
// same keys in the same order, the same number of lines in every entry (so every list has as
// many items), and line by line the same cell definitions, separators and row attributes; only
// the texts between them differ. The German texts stay Windows-1252. (The help overlays and
// pages are kept in step by the help tests.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "overlay/TextFields.h"
#include "overlay/cmcGTex.h"
#include "support/TestOverlay.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string key;
    std::vector<std::string> lines;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every entry of a fragment in order; lines before the first key and lone "#" lines belong to
// no entry.
std::vector<Entry> ReadFragment(const fs::path& path)
{
    std::vector<Entry> entries;
    std::istringstream lines(ReadFile(path));
    bool inBody = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) {
            inBody = line.size() > 1;
            if (inBody)
                entries.push_back({line.substr(1), {}});
        } else if (inBody) {
            entries.back().lines.push_back(line);
        }
    }
    return entries;
}

std::vector<std::string> FragmentNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder))
        names.push_back(file.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a line binds, without its texts: the cell definitions and the separators between them,
// the menu and tree levels in front; style lines without the title; model, basic-cell and
// row-attribute lines whole.
std::string Bindings(const std::string& key, const std::string& line)
{
    if (line.starts_with(':') || key.ends_with("_BasicCell") || key.starts_with("CellModel_"))
        return line;
    if (key.ends_with("_Style"))
        return std::regex_replace(line, std::regex("TitleString=[^)]*"), "TitleString=");
    static const std::regex parts(R"(^[ +]*|\{[^{}]*\}|[|\t])");
    std::string bindings;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), parts); it != std::sregex_iterator(); ++it)
        bindings += it->str() + ' ';
    return bindings;
}

void ExpectSameBindings(const fs::path& english, const fs::path& german)
{
    const std::vector<Entry> en = ReadFragment(english);
    const std::vector<Entry> de = ReadFragment(german);
    ASSERT_EQ(en.size(), de.size()) << german;
    for (std::size_t e = 0; e < en.size(); ++e) {
        ASSERT_EQ(en[e].key, de[e].key) << german;
        ASSERT_EQ(en[e].lines.size(), de[e].lines.size()) << german << ": " << en[e].key;
        for (std::size_t n = 0; n < en[e].lines.size(); ++n)
            EXPECT_EQ(Bindings(en[e].key, en[e].lines[n]), Bindings(de[e].key, de[e].lines[n]))
                << german << ": " << en[e].key << " line " << n;
    }
}

const fs::path Overlays = fs::path(RT_TEST_SOURCE_DIR) / "data" / "overlay";

// Items of a menu or tree body ("+" lines, a leading space per level) whose text repeats that of
// an earlier item under the same parent: "entry: text".
std::vector<std::string> RepeatedItems(const Entry& body)
{
    std::vector<std::string> repeated;
    std::vector<std::vector<std::string>> levels; // the item texts seen so far at each depth
    for (const std::string& line : body.lines) {
        const std::size_t plus = line.find_first_not_of(' ');
        if (plus == std::string::npos || line[plus] != '+')
            continue;
        const std::string text = line.substr(plus + 1, line.find('\t') - plus - 1);
        levels.resize(plus + 1);
        if (text == "-")
            continue;
        std::vector<std::string>& siblings = levels[plus];
        if (std::find(siblings.begin(), siblings.end(), text) != siblings.end())
            repeated.push_back(body.key + ": " + text);
        siblings.push_back(text);
    }
    return repeated;
}


} // namespace

TEST(LanguageParity, GermanFragmentsBindWhatTheEnglishOnesBind)
{
    const std::vector<std::string> names = FragmentNames(Overlays / "en");
    ASSERT_EQ(FragmentNames(Overlays / "de"), names);
    for (const std::string& name : names)
        ExpectSameBindings(Overlays / "en" / name, Overlays / "de" / name);
}

TEST(LanguageParity, GermanTextsAreTranslatedAndStayWindows1252)
{
    int changed = 0;
    int umlauts = 0;
    for (const std::string& name : FragmentNames(Overlays / "de")) {
        const std::string german = ReadFile(Overlays / "de" / name);
        changed += german != ReadFile(Overlays / "en" / name);
        umlauts += static_cast<int>(std::count_if(german.begin(), german.end(), [](char c) {
            return std::string("\xE4\xF6\xFC\xC4\xD6\xDC\xDF").find(c) != std::string::npos;
        }));
        // UTF-8 would write every umlaut as 0xC3 and a second byte; Windows-1252 German has no 'Ã'.
        EXPECT_EQ(german.find('\xC3'), std::string::npos) << name;
    }
    EXPECT_GT(changed, 50) << "fragments whose texts are German";
    EXPECT_GT(umlauts, 100);
}

TEST(LanguageParity, LanguageIndexNamesBothOverlaysAndTheirHelp)
{
    cmcGTex index;
    index.Open(BuiltDataPath("RT5064N.OVL"));
    const char* const files[] = {"RT5064N_EN.OVL", "RT5064N_DE.OVL"};
    const char* const helpFiles[] = {"RT5064N_EN_HELP.OVL", "RT5064N_DE_HELP.OVL"};
    for (int language = 0; language < 2; ++language) {
        EXPECT_EQ(TextField(index.Line("GI_Sys_Language", language), 1), files[language]);
        cmcGTex overlay;
        overlay.Open(BuiltDataPath(files[language]));
        EXPECT_EQ(overlay.Line("GI_Sys_MyHelpOvl"), helpFiles[language]);
        EXPECT_TRUE(fs::is_regular_file(BuiltDataPath(overlay.Line("GI_Sys_MyHelpFile"))));
    }
    EXPECT_EQ(TextField(index.Line("GI_Sys_Language", 1), 0), "Deutsch");
}

// Two items of one menu with the same name leave the user guessing which command is which.
TEST(LanguageParity, ItemsOfOneMenuHaveDistinctNames)
{
    int bodies = 0;
    for (const char* language : {"en", "de"})
        for (const std::string& name : FragmentNames(Overlays / language))
            for (const Entry& entry : ReadFragment(Overlays / language / name))
                if (entry.key.ends_with("_Body")) {
                    EXPECT_EQ(RepeatedItems(entry), std::vector<std::string>{}) << language << "/" << name;
                    ++bodies;
                }
    EXPECT_GE(bodies, 8);
}

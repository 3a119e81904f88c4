// The German help beside the English one: the same pages with the same anchors and the same
// links in the same order, so that every topic and link that leads somewhere in English leads to
// the same place in German, and a German help overlay that maps the same topics to the same
// pages. The pages are Windows-1252 text, as they declare, with their umlauts as single bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "help/HelpTopics.h"
#include "support/FileFaults.h"
#include "support/HelpPages.h"
#include "support/TestOverlay.h"

namespace {

const std::string EnglishFolder = BuiltDataPath("help/en/");
const std::string GermanFolder = BuiltDataPath("help/de/");

std::set<std::string> PageNames(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        names.insert(file.path().filename().string());
    return names;
}

std::string Charset(const std::string& html)
{
    static const std::regex charset(R"re(charset=([^"]+)")re");
    std::smatch found;
    return std::regex_search(html, found, charset) ? found[1].str() : std::string();
}

// The pages of the lines of an overlay entry (the text after the first tab), in order.
std::vector<std::string> Pages(const std::vector<std::string>& lines)
{
    std::vector<std::string> pages;
    for (const std::string& line : lines)
        pages.push_back(line.substr(line.find('\t') + 1));
    return pages;
}

std::vector<std::string> Names(const std::vector<std::string>& lines)
{
    std::vector<std::string> names;
    for (const std::string& line : lines)
        names.push_back(line.substr(0, line.find('\t')));
    return names;
}

std::vector<std::string> EntryNames(const OverlayEntries& entries)
{
    std::vector<std::string> names;
    for (const auto& [name, lines] : entries)
        names.push_back(name);
    return names;
}

// A UTF-8 lead byte followed by a continuation byte: text saved in the wrong encoding, which
// Windows-1252 shows as two characters ("Ã¤" for "ä"). German text never pairs them.
bool HasUtf8Sequence(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF)
            return true;
    }
    return false;
}

TEST(GermanHelpTest, HasAPageForEveryEnglishPage)
{
    const std::set<std::string> english = PageNames(EnglishFolder);
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(PageNames(GermanFolder), english);
}

TEST(GermanHelpTest, EveryPageHasTheAnchorsLinksAndCharsetOfItsEnglishPage)
{
    for (const std::string& name : PageNames(EnglishFolder)) {
        const std::string english = ReadWholeFile(EnglishFolder + name);
        const std::string german = ReadWholeFile(GermanFolder + name);
        EXPECT_EQ(PageAnchors(german), PageAnchors(english)) << name;
        EXPECT_EQ(PageLinks(german), PageLinks(english)) << name;
        EXPECT_EQ(Charset(german), "windows-1252") << name;
        EXPECT_EQ(Charset(german), Charset(english)) << name;
        EXPECT_NE(german, english) << name << " is not translated";
    }
}

TEST(GermanHelpTest, PagesAreWindows1252WithTheirUmlauts)
{
    constexpr std::string_view Undefined = "\x81\x8D\x8F\x90\x9D"; // no character in Windows-1252
    constexpr std::string_view Umlauts = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
    for (const std::string& name : PageNames(GermanFolder)) {
        const std::string text = ReadWholeFile(GermanFolder + name);
        EXPECT_EQ(text.find_first_of(Undefined), std::string::npos) << name;
        EXPECT_NE(text.find_first_of(Umlauts), std::string::npos) << name << " has no umlaut";
        EXPECT_FALSE(HasUtf8Sequence(text)) << name << " holds UTF-8";
    }
    EXPECT_NE(ReadWholeFile(GermanFolder + "index.htm").find("Kan\xE4le"), std::string::npos);
}

TEST(GermanHelpTest, TheHelpOverlayMapsTheEnglishTopicsToTheSamePages)
{
    const OverlayEntries english = ReadOverlayEntries(BuiltDataPath("RT5064N_EN_HELP.OVL"));
    const OverlayEntries german = ReadOverlayEntries(BuiltDataPath("RT5064N_DE_HELP.OVL"));
    ASSERT_EQ(EntryNames(german), EntryNames(english));
    // Cells go by their names, which no language changes.
    EXPECT_EQ(german.at(HelpTopics::CellNameEntry), english.at(HelpTopics::CellNameEntry));
    // Other topics are worded in German, line for line; a name given twice would lead one of
    // them to the other's page.
    for (const auto& [entry, lines] : english) {
        EXPECT_EQ(Pages(german.at(entry)), Pages(lines)) << entry;
        const std::vector<std::string> names = Names(german.at(entry));
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << entry;
    }
    EXPECT_NE(Names(german.at(HelpTopics::KeyNameEntry)), Names(english.at(HelpTopics::KeyNameEntry)));
}

} // namespace

// The help as built beside the program: every cell on every page and every function a key can
// carry has a help topic, every topic leads to a page and anchor that exist, every link between
// the pages works, and every page can be reached from the contents page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "cells/cmcFCache.h"
#include "help/HelpFolder.h"
#include "help/HelpTopics.h"
#include "support/TestOverlay.h"

namespace {

using Entries = std::map<std::string, std::vector<std::string>>;

const std::string HelpFolderPath = BuiltDataPath("help/en/");
const char* const KeyLists[] = {"GI_Sheet_Sel_Keys_Conv_Lmr_Ext_Emer", "GI_Sheet_Sel_Keys_Conv_Pmr_Ext_Emer",
                                "GI_Sheet_Sel_Keys_Conv_RIva446Ana", "GI_Sheet_Sel_Keys_Conv_Pmr_Disp_Ext_Emer"};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every entry of an overlay file with its body lines up to the first line that begins with '#'.
Entries ReadEntries(const std::string& path)
{
    Entries entries;
    std::vector<std::string>* body = nullptr;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) {
            body = line.size() > 1 ? &entries[line.substr(1)] : nullptr;
            continue;
        }
        if (body)
            body->push_back(line);
    }
    return entries;
}

// Topic name -> page of one entry of the help overlay.
std::map<std::string, std::string> Topics(const Entries& help, const char* entry)
{
    std::map<std::string, std::string> topics;
    for (const std::string& line : help.at(entry)) {
        const std::size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        if (tab != std::string::npos)
            topics.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return topics;
}

// The first group of every match of `pattern` in `html`.
std::vector<std::string> Matches(const std::string& html, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

std::set<std::string> Anchors(const std::string& html)
{
    static const std::regex name(R"re(<a name="([^"]+)")re");
    const std::vector<std::string> anchors = Matches(html, name);
    return {anchors.begin(), anchors.end()};
}

std::vector<std::string> Links(const std::string& html)
{
    static const std::regex href(R"re(href="([^"]+)")re");
    return Matches(html, href);
}

class HelpPagesTest : public ::testing::Test {
protected:
    HelpPagesTest() : help(ReadEntries(BuiltDataPath("RT5064N_EN_HELP.OVL"))) {}

    // Whether the page names a file of the help folder and, with an anchor, an anchor in it.
    bool Leads(const std::string& page)
    {
        const std::string file = folder.FileOf(page);
        if (file.empty() || !std::filesystem::is_regular_file(file))
            return false;
        const std::string anchor = AnchorOf(page);
        return anchor.empty() || Anchors(ReadFile(file)).contains(anchor);
    }

    HelpFolder folder{HelpFolderPath + "index.htm"};
    Entries help;
};

TEST_F(HelpPagesTest, EveryTopicLeadsToAPageAndAnchor)
{
    for (const char* entry : {HelpTopics::CellNameEntry, HelpTopics::KeyNameEntry}) {
        const auto topics = Topics(help, entry);
        EXPECT_FALSE(topics.empty()) << entry;
        for (const auto& [name, page] : topics)
            EXPECT_TRUE(Leads(page)) << entry << ": " << name << " -> " << page;
    }
}

TEST_F(HelpPagesTest, EveryCellOnEveryPageHasATopic)
{
    const auto topics = Topics(help, HelpTopics::CellNameEntry);
    const Entries language = ReadEntries(BuiltDataPath("RT5064N_EN.OVL"));
    static const std::regex bound(R"re(\(%%?(?:CT_\w+\.)?(CL_\w+))re");
    int cells = 0;
    for (const auto& [key, body] : language) {
        if (!key.starts_with("GI_Sheet_") || !key.ends_with("_Cells") || key.starts_with("GI_Sheet_Sel_"))
            continue;
        for (const std::string& line : body)
            for (auto it = std::sregex_iterator(line.begin(), line.end(), bound); it != std::sregex_iterator(); ++it) {
                ++cells;
                EXPECT_TRUE(topics.contains((*it)[1])) << key << ": " << (*it)[1];
            }
    }
    EXPECT_GT(cells, 700);
}

TEST_F(HelpPagesTest, EveryKeyFunctionHasATopic)
{
    ScopedLanguage language;
    cmcFCache texts;
    const auto topics = Topics(help, HelpTopics::KeyNameEntry);
    for (const char* list : KeyLists)
        for (const cmcFCache::Choice& choice : texts.Choices(list, Flex0))
            EXPECT_TRUE(topics.contains(choice.label)) << list << ": " << choice.label;
}

TEST_F(HelpPagesTest, EveryPageIsReachableAndEveryLinkWorks)
{
    std::set<std::string> reached;
    std::vector<std::string> next{folder.ContentsPage()};
    while (!next.empty()) {
        const std::string page = next.back();
        next.pop_back();
        if (!reached.insert(page).second)
            continue;
        for (const std::string& link : Links(ReadFile(folder.FileOf(page)))) {
            EXPECT_TRUE(Leads(link)) << page << " links to " << link;
            if (Leads(link))
                next.push_back(link.substr(0, link.find('#')));
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(HelpFolderPath))
        EXPECT_TRUE(reached.contains(file.path().filename().string())) << file.path() << " is not linked";
}

TEST_F(HelpPagesTest, PagesAreWindows1252WithoutControlCharacters)
{
    for (const auto& file : std::filesystem::directory_iterator(HelpFolderPath)) {
        const std::string text = ReadFile(file.path().string());
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 || c == '\n' || c == '\t') << file.path() << " byte " << int(byte);
        }
    }
}

} // namespace

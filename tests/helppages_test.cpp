// The help of every language of the language index, as built beside the program: every cell on
// every page and every function a key can carry has a help topic, every topic leads to a page
// and anchor that exist, every link between the pages works, every page can be reached from
// the contents page, and every setting or column a page's tables name is on the program's page
// it describes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "cells/cmcFCache.h"
#include "help/HelpFolder.h"
#include "help/HelpTopics.h"
#include "overlay/LanguageIndex.h"
#include "overlay/TextFields.h"
#include "overlay/cmcGTex.h"
#include "support/FileFaults.h"
#include "support/HelpPages.h"
#include "support/TestOverlay.h"

namespace {

const char* const KeyLists[] = {"GI_Sheet_Sel_Keys_Conv_Lmr_Ext_Emer", "GI_Sheet_Sel_Keys_Conv_Pmr_Ext_Emer",
                                "GI_Sheet_Sel_Keys_Conv_RIva446Ana", "GI_Sheet_Sel_Keys_Conv_Pmr_Disp_Ext_Emer"};

struct LanguageHelp {
    std::string name;        // as the language list shows it
    std::string overlay;     // path of the language overlay
    std::string helpOverlay; // path of the help overlay the language names
    HelpFolder folder;       // the help pages the language names
};

// Every language of the built language index with the help its overlay names.
std::vector<LanguageHelp> Languages()
{
    cmcGTex index;
    index.Open(BuiltDataPath("RT5064N.OVL"));
    std::vector<LanguageHelp> languages;
    for (int n = 0; n < LanguageCount(index); ++n) {
        const std::string line = index.Line("GI_Sys_Language", n);
        const std::string overlay = BuiltDataPath(TextField(line, 1).value_or(""));
        cmcGTex lang;
        lang.Open(overlay);
        languages.push_back({TextField(line, 0).value_or(""), overlay, BuiltDataPath(lang.Line("GI_Sys_MyHelpOvl")),
                             HelpFolder(BuiltDataPath(lang.Line("GI_Sys_MyHelpFile")))});
    }
    return languages;
}

// Topic name -> page of one entry of the help overlay.
std::map<std::string, std::string> Topics(const OverlayEntries& help, const char* entry)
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

// Whether the page names a file of the help folder and, with an anchor, an anchor in it.
bool Leads(const HelpFolder& folder, const std::string& page)
{
    const std::string file = folder.FileOf(page);
    if (file.empty() || !std::filesystem::is_regular_file(file))
        return false;
    const std::string anchor = AnchorOf(page);
    return anchor.empty() || PageAnchors(ReadWholeFile(file)).contains(anchor);
}

// The "_Cells" entries of the program's pages (selection lists are no pages).
OverlayEntries PageCells(const std::string& overlay)
{
    OverlayEntries pages = ReadOverlayEntries(overlay);
    std::erase_if(pages, [](const auto& entry) {
        const std::string& key = entry.first;
        return !key.starts_with("GI_Sheet_") || !key.ends_with("_Cells") || key.starts_with("GI_Sheet_Sel_");
    });
    return pages;
}

class HelpPagesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(languages.empty()); }

    const std::vector<LanguageHelp> languages = Languages();
};

TEST_F(HelpPagesTest, EveryTopicLeadsToAPageAndAnchor)
{
    for (const LanguageHelp& language : languages) {
        SCOPED_TRACE(language.name);
        const OverlayEntries help = ReadOverlayEntries(language.helpOverlay);
        for (const char* entry : {HelpTopics::CellNameEntry, HelpTopics::KeyNameEntry, HelpTopics::SheetNameEntry}) {
            const auto topics = Topics(help, entry);
            EXPECT_FALSE(topics.empty()) << entry;
            for (const auto& [name, page] : topics)
                EXPECT_TRUE(Leads(language.folder, page)) << entry << ": " << name << " -> " << page;
        }
    }
}

TEST_F(HelpPagesTest, EveryCellOnEveryPageHasATopic)
{
    static const std::regex bound(R"re(\(%%?(?:CT_\w+\.)?(CL_\w+))re");
    for (const LanguageHelp& language : languages) {
        SCOPED_TRACE(language.name);
        const auto topics = Topics(ReadOverlayEntries(language.helpOverlay), HelpTopics::CellNameEntry);
        int cells = 0;
        for (const auto& [key, body] : PageCells(language.overlay)) {
            for (const std::string& line : body)
                for (auto it = std::sregex_iterator(line.begin(), line.end(), bound); it != std::sregex_iterator(); ++it) {
                    ++cells;
                    EXPECT_TRUE(topics.contains((*it)[1])) << key << ": " << (*it)[1];
                }
        }
        EXPECT_GT(cells, 700);
    }
}

// Context help away from any cell tells about the page showing.
TEST_F(HelpPagesTest, EveryPageHasATopic)
{
    for (const LanguageHelp& language : languages) {
        SCOPED_TRACE(language.name);
        const auto topics = Topics(ReadOverlayEntries(language.helpOverlay), HelpTopics::SheetNameEntry);
        int pages = 0;
        for (const auto& [key, body] : PageCells(language.overlay)) {
            ++pages;
            const std::string sheet = key.substr(0, key.size() - std::string("_Cells").size());
            EXPECT_TRUE(topics.contains(sheet)) << sheet;
        }
        EXPECT_GT(pages, 40);
    }
}

// Keys are looked up by the label of their function, which each language words its own way.
TEST_F(HelpPagesTest, EveryKeyFunctionHasATopic)
{
    ScopedLanguage installed;
    for (const LanguageHelp& language : languages) {
        SCOPED_TRACE(language.name);
        installed.store().Open(language.overlay);
        cmcFCache texts;
        const auto topics = Topics(ReadOverlayEntries(language.helpOverlay), HelpTopics::KeyNameEntry);
        for (const char* list : KeyLists)
            for (const cmcFCache::Choice& choice : texts.Choices(list, Flex0))
                EXPECT_TRUE(topics.contains(choice.label)) << list << ": " << choice.label;
    }
}

TEST_F(HelpPagesTest, EveryPageIsReachableAndEveryLinkWorks)
{
    for (const LanguageHelp& language : languages) {
        SCOPED_TRACE(language.name);
        const HelpFolder& folder = language.folder;
        std::set<std::string> reached;
        std::vector<std::string> next{folder.ContentsPage()};
        while (!next.empty()) {
            const std::string page = next.back();
            next.pop_back();
            if (!reached.insert(page).second)
                continue;
            for (const std::string& link : PageLinks(ReadWholeFile(folder.FileOf(page)))) {
                EXPECT_TRUE(Leads(folder, link)) << page << " links to " << link;
                if (Leads(folder, link))
                    next.push_back(link.substr(0, link.find('#')));
            }
        }
        for (const auto& file : std::filesystem::directory_iterator(folder.Folder()))
            EXPECT_TRUE(reached.contains(file.path().filename().string())) << file.path() << " is not linked";
    }
}

// Help rows that name several rows of the program's page at once.
struct RowGroup {
    const char* page;
    const char* name;
};
const RowGroup RowGroups[] = {
    {"keys-display.htm", "Favourite 1 to 16"},
    {"keys-display.htm", "Favorit 1 bis 16"},
};

bool IsRowGroup(const std::string& page, const std::string& name)
{
    return std::any_of(std::begin(RowGroups), std::end(RowGroups),
                       [&](const RowGroup& group) { return page == group.page && name == group.name; });
}

// A help page names a setting by the label or column head the program's page shows for it, in
// the page's language, so that a technician finds the row the help speaks of.
TEST_F(HelpPagesTest, EveryRowAPageNamesIsOnTheProgramsPage)
{
    for (const LanguageHelp& language : languages) {
        SCOPED_TRACE(language.name);
        const OverlayEntries sheets = ReadOverlayEntries(language.overlay);
        std::map<std::string, std::set<std::string>> shown;  // help page -> texts of its sheets
        for (const auto& [sheet, page] : Topics(ReadOverlayEntries(language.helpOverlay), HelpTopics::SheetNameEntry)) {
            const auto cells = sheets.find(sheet + "_Cells");
            ASSERT_NE(cells, sheets.end()) << sheet;
            shown[page].merge(SheetTexts(cells->second));
        }
        int rows = 0;
        for (const auto& [page, texts] : shown) {
            for (const std::string& name : TableRowNames(ReadWholeFile(language.folder.FileOf(page)))) {
                ++rows;
                EXPECT_TRUE(texts.contains(name) || IsRowGroup(page, name)) << page << ": " << name;
            }
        }
        EXPECT_GT(rows, 500);
    }
}

TEST_F(HelpPagesTest, PagesAreWindows1252WithoutControlCharacters)
{
    for (const LanguageHelp& language : languages)
        for (const auto& file : std::filesystem::directory_iterator(language.folder.Folder())) {
            const std::string text = ReadWholeFile(file.path().string());
            for (const char c : text) {
                const auto byte = static_cast<unsigned char>(c);
                EXPECT_TRUE(byte >= 0x20 || c == '\n' || c == '\t') << file.path() << " byte " << int(byte);
            }
        }
}

} // namespace

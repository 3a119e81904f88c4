#pragma once
// Which help page belongs to a cell. The help overlay lists pages under two entries whose lines
// are a topic name, a tab and a page: the programmable keys are listed by the text of the
// function they carry (so that each function has its own page), every other cell by its name.
#include <string>

class cmcCellObj;
class cmcEeprom;
class cmcFCache;
class cmcHelpGTex;

namespace HelpTopics {

inline constexpr char CellNameEntry[] = "GI_AppItem_CellName_to_HtmlHelpName";
inline constexpr char KeyNameEntry[] = "GI_AppItem_KeyName_to_HtmlHelpName";
// The page that tells about a whole page of the program, by its sheet name.
inline constexpr char SheetNameEntry[] = "GI_AppItem_SheetName_to_HtmlHelpName";

struct Topic {
    std::string entry; // the help overlay entry that lists the topic
    std::string name;
};

// The topic under which the cell's page is listed, for model variant `model` (0 to 3); a key
// cell's function is read from `image` and named by its label in `texts`.
Topic TopicOfCell(const cmcCellObj& cell, int model, const cmcEeprom& image, cmcFCache& texts);

// The topic of the page whose sheet is `sheetName` ("GI_Sheet_Common").
Topic TopicOfSheet(const std::string& sheetName);

// The page of the topic: the text after the first tab of the first line whose name matches, up
// to a second tab, with ".htm" appended when it names no page file; empty when no line matches.
// The entry ends at its first line that begins with '#'.
std::string PageOf(cmcHelpGTex& topics, const Topic& topic);

} // namespace HelpTopics

#pragma once
// Where the help pages live. The language overlay names the help's contents page relative to
// the program directory ("GI_Sys_MyHelpFile", line 0); the folder of that page holds every
// other page. Pages are named relative to that folder, optionally with an anchor after '#', and
// a page is only ever looked for inside the folder.
#include <string>

class HelpFolder {
public:
    // The help of the installed language: the program directory and "GI_Sys_MyHelpFile".
    static HelpFolder OfLanguage();
    // `contentsFile`: the full path of the contents page.
    explicit HelpFolder(std::string contentsFile);

    // The contents page's full path, as messages name the help.
    const std::string& ContentsFile() const { return contentsFile_; }
    // With a trailing '/'.
    const std::string& Folder() const { return folder_; }
    // The contents page relative to the folder.
    std::string ContentsPage() const;

    // The full path of a page's file (its anchor left off); empty for a name that would lead
    // out of the folder (an absolute path or a ".." step) or names no file.
    std::string FileOf(const std::string& page) const;
    // The page, relative to the folder, of a file path and an anchor (empty when none); empty
    // when the file lies outside the folder.
    std::string PageOf(const std::string& filePath, const std::string& anchor) const;

private:
    std::string contentsFile_;
    std::string folder_;
};

// The anchor of a page name, without its '#'; empty when it has none.
std::string AnchorOf(const std::string& page);

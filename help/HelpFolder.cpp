/*
 * Maps page names, taken relative to the folder of the language's help contents page, to full file
 * paths and back. Any name that starts with '/' or has a ".." segment is refused, so that lookups
 * stay inside that folder.
 */
#include "help/HelpFolder.h"

#include <algorithm>
#include <utility>

#include "base/Globals.h"
#include "base/ProgramPath.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr char HelpFileKey[] = "GI_Sys_MyHelpFile";

// With no '#', find gives npos and substr keeps the whole name.
std::string WithoutAnchor(const std::string& page) { return page.substr(0, page.find('#')); }

// Whether a relative path steps up out of its folder anywhere.
bool StepsUp(const std::string& path)
{
    // Splits on '/' and tests each segment for exactly "..". "a/../b" is caught at its second
    // segment, while "a..b" is not. The loop runs through size() so that the last segment is
    // tested too.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

HelpFolder HelpFolder::OfLanguage()
{
    return HelpFolder(ProgramDirectory() + Globals::Lang().Line(HelpFileKey));
}

HelpFolder::HelpFolder(std::string contentsFile)
    : contentsFile_(std::move(contentsFile)), folder_(contentsFile_.substr(0, contentsFile_.rfind('/') + 1))
{
}

std::string HelpFolder::ContentsPage() const { return contentsFile_.substr(folder_.size()); }

std::string HelpFolder::FileOf(const std::string& page) const
{
    const std::string file = WithoutAnchor(page);
    if (file.empty() || file.starts_with('/') || StepsUp(file))
        return {};
    return folder_ + file;
}

std::string HelpFolder::PageOf(const std::string& filePath, const std::string& anchor) const
{
    // The size check rejects the folder itself, which would give an empty page.
    if (!filePath.starts_with(folder_) || filePath.size() == folder_.size() || StepsUp(filePath))
        return {};
    std::string page = filePath.substr(folder_.size());
    if (!anchor.empty())
        page += '#' + anchor;
    return page;
}

std::string AnchorOf(const std::string& page)
{
    const std::size_t hash = page.find('#');
    return hash == std::string::npos ? std::string() : page.substr(hash + 1);
}

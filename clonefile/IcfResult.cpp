#include "clonefile/IcfResult.h"

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"

namespace {

const char* MessageKey(int result)
{
    switch (result) {
    case icf::FileOpen: return "GI_Mess_FileErr_FileOpen";
    case icf::FileAccess: return "GI_Mess_FileErr_FileAccess";
    case icf::ModelDiffers: return "GI_Mess_FileErr_Model";
    case icf::ExtraDiffers: return "GI_Mess_FileErr_Extra";
    case icf::MapRevision: return "GI_Mess_FileErr_MapRev";
    case icf::Format: return "GI_Mess_FileErr_Format";
    case icf::Coverage: return "GI_Mess_FileErr_Coverage";
    case icf::Data: return "GI_Mess_FileErr_Data";
    case icf::Newer: return "GI_Mess_FileErr_Newer";
    default: return nullptr;
    }
}

} // namespace

std::string FileErrorText(int result)
{
    const char* key = MessageKey(result);
    if (!key)
        return {};
    cmcGTex& lang = Globals::Lang();
    return lang.Line("GI_Mess_FileErr_Headline", 0) + "\n\n" + lang.Line(key, 0);
}

void ShowFileError(int result)
{
    const std::string text = FileErrorText(result);
    // An empty text, which Ok gives, shows nothing, so callers may pass every result here.
    if (!text.empty())
        ShowAppMessage(text, mb::IconExclamation);
}

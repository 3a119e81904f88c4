/*
 * The caption is read from the global language store on every call.
 */
#include "overlay/AppMessage.h"

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "overlay/cmcGTex.h"

int ShowAppMessage(const std::string& text, unsigned flags)
{
    return ShowMessage(text, Globals::Lang().Line("GI_Sys_AppTitle", 0), flags);
}

#pragma once
// Whether the beta notice is shown, from line 0 of "GI_Sys_BRC": a number other than 0, or a
// text that is not a number.
#include <string>

bool BetaNoticeWanted(const std::string& brcLine);
std::string BetaNoticeCaption(const std::string& appTitle);
std::string BetaNoticeText(const std::string& appTitle);

#pragma once
// Boxes captioned with the program's title from the language store.
#include <string>

// A box captioned with the application title (line 0 of "GI_Sys_AppTitle").
int ShowAppMessage(const std::string& text, unsigned flags);

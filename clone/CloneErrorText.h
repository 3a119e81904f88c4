#pragma once
// The message for a failed clone operation: the headline of its result code and the lines of
// what to check, from the language store.
#include <string>

// Empty for code 0. Line `code` of "GI_Mess_CloneErr_Head" (for code 2 with the port number in
// place of its "%d"), a blank line and the "GI_Mess_CloneErr_Check" lines that fit the code.
std::string CloneErrorText(int code, int port);

#pragma once
// Accelerator letters of the items of one menu level. An item whose caption marks its letter
// with "&" keeps it; every other item gets the first letter or digit of its caption that no
// item before it (or any marked item) uses. "&&" is a plain ampersand; separators ("-") and
// captions without a free letter stay as they are.
#include <string>
#include <vector>

std::vector<std::string> WithAccelerators(const std::vector<std::string>& captions);

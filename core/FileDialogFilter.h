#pragma once
// The overlay gives the file dialogs' filter in the classic form, descriptions and patterns
// separated by vertical bars ("Clone files (*.icf)|*.icf|All files|*.*"); the toolkit wants one
// line per filter with the patterns in brackets ("Clone files (*.icf);;All files (*.*)").
#include <string>

std::string DialogFilterFromOverlay(const std::string& overlay);

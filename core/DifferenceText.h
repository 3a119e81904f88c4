#pragma once
// A difference as one line of text, for the command-line tool, the comparison window and its
// saved and copied lists: "Common settings / Timers / Time-out time: 60 s → 90 s". Lines are
// UTF-8 (the arrow has no Windows-1252 byte); their words come from the language store.
#include <string>
#include <vector>

#include "core/ImageComparison.h"

// Page, section, row and column, those that are not empty, in Windows-1252.
std::string DifferencePlace(const DifferenceRow& row);
// The same without the page, as a list grouped by page shows it.
std::string DifferenceSetting(const DifferenceRow& row);
// The first image's text and the second's; an inserted entry's words stand after, a deleted
// one's before.
std::string DifferenceBefore(const DifferenceRow& row);
std::string DifferenceAfter(const DifferenceRow& row);
// What changed, after the place: "60 s → 90 s", "inserted: 446.10000, ...".
std::string DifferenceChange(const DifferenceRow& row);
std::string DifferenceLine(const DifferenceRow& row);
// Every line with its line feed; the notes on unshared pages (images of two model variants) first.
std::string DifferenceLines(const ImageComparison& comparison);
// The note that two model variants were compared as far as their pages are shared, one line
// per page only one of them has; empty for images of one variant.
std::string SharedPagesNote(const ImageComparison& comparison);

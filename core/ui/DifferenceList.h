#pragma once
// Differences of two images in a tree list, as the comparison window and the write preview show
// them: one node per page, in the order the rows come (the tree's), each with its rows (the
// setting, the first image's text and the second's), or a single line when there are none.
#include <QString>
#include <vector>

#include "core/ImageComparison.h"

class QTreeWidget;

// The index of an item's row in the rows given; no data on page nodes and the empty line.
inline constexpr int DifferenceRowRole = 0x0100; // Qt::UserRole

// Replaces what `list` shows; the first row (or the empty line) becomes current.
void FillDifferenceList(QTreeWidget& list, const std::vector<DifferenceRow>& rows, const QString& none);

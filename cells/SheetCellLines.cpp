/*
 * Reads the lines of a sheet's "_Cells" entry and parses the cells of a line one after another.
 * Each cmcCellObj::ParseNext call returns the rest of the line for the next cell.
 */
#include "cells/SheetCellLines.h"

#include "cells/cmcCellObj.h"
#include "overlay/cmcGTex.h"

std::vector<std::string> ReadCellLines(cmcGTex& store, const std::string& sheet)
{
    const std::string entry = sheet + "_Cells";
    std::vector<std::string> lines;
    // Each turn asks for the line whose index equals the number of lines kept so far. Empty lines
    // are kept, and the loop ends at the first line starting with "#".
    for (std::string line = store.Line(entry, 0); line.empty() || line[0] != '#';
         line = store.Line(entry, static_cast<int>(lines.size())))
        lines.push_back(std::move(line));
    return lines;
}

int CountLineCells(std::string_view line, CellCounters* counters, const cmcCellObj* model)
{
    cmcCellObj scratch;
    int count = 0;
    for (; !line.empty(); ++count)
        line = scratch.ParseNext(line, counters, model, true);
    return count;
}

int ParseCellRow(std::string_view line, CellCounters* counters, const cmcCellObj* model,
                 const std::function<cmcCellObj&(std::int32_t column)>& cellAt)
{
    std::int32_t column = 0;
    for (; !line.empty(); ++column)
        line = cellAt(column).ParseNext(line, counters, model);
    return column;
}

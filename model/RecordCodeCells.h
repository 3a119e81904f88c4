#pragma once
// Cells of record entries that hold texts, signalling codes, tone frequencies and addresses:
// names and status texts in radio characters, DTMF and 5-tone codes, user tones and the group
// addresses of identity groups. A change stores the record.
class CellBehaviours;

void AddRecordCodeCells(CellBehaviours& behaviours);

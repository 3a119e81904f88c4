#pragma once
// The popup-menu commands a cell receives (99 to 109).
struct CellRequest;

// Enter becomes key 13; record operations, context help, the memory channel window and the
// serial-number copy run here. Record operations count as handled.
void RunCellCommand(CellRequest& request);

#pragma once
// What the rows of record lists do before a cell's own behaviour: memory channels that are not
// in use show nothing and send typing to the frequency column, alias rows past the aliases in
// use send typing to the alias text, and popup-menu items act on the row the menu was opened on.
struct CellRequest;

void PrepareRow(CellRequest& request);

#pragma once
// Channel rows shared with spreadsheets through the system clipboard: copied channels go there as
// tab-separated text with the header row, and tab-separated text that another program put there
// comes back as a table to import. The program's own copy is not taken for foreign text, so
// pasting it stays with the record clipboard, which keeps what the text does not show.
#include <optional>
#include <string>

#include "core/ChannelTable.h"
#include "core/CsvText.h"

class TextClipboard;

class ChannelClipboard {
public:
    explicit ChannelClipboard(TextClipboard& system) : system_(system) {}

    // The channels in use within `span` as tab-separated text on the system clipboard.
    void Copied(const cmcEeprom& image, int modelType, ChannelSpan span);
    // The table the clipboard holds (UTF-8 fields, header first) when another program put
    // tab-separated text there; nothing otherwise.
    std::optional<CsvTable> ForeignTable() const;

private:
    TextClipboard& system_;
    std::string own_; // the text of the last copy, Windows-1252
};

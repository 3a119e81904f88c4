/*
 * Puts channel tables on the system clipboard as tab-separated CSV, and reads back as a table only
 * clipboard text that did not come from this program's last copy.
 */
#include "core/ChannelClipboard.h"

#include <algorithm>

#include "model/CellServices.h"
#include "platform/Cp1252Codes.h"

namespace {

// Clipboards of some desktops hand CRLF back as LF.
std::string WithoutCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

} // namespace

void ChannelClipboard::Copied(const cmcEeprom& image, int modelType, ChannelSpan span)
{
    // The text is kept so that ForeignTable can recognise it when it comes back.
    own_ = WriteCsv(ChannelTable(image, modelType, span), CsvTab);
    system_.SetText(own_);
}

std::optional<CsvTable> ChannelClipboard::ForeignTable() const
{
    const std::string text = system_.Text();
    // Text without a tab is no table. Text equal to this program's own copy, once carriage returns
    // are dropped on both sides, is not foreign. Anything else is converted from Windows-1252 to
    // UTF-8 and parsed.
    if (text.find(CsvTab) == std::string::npos || WithoutCarriageReturns(text) == WithoutCarriageReturns(own_))
        return std::nullopt;
    return ReadCsv(Cp1252ToUtf8(text), CsvTab);
}

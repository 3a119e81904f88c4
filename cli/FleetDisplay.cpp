#include "cli/FleetDisplay.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// The serial number column holds the 13 digits of the information record.
constexpr int SerialWidth = 13;
constexpr unsigned short FallbackColumns = 80;
constexpr unsigned short FallbackRows = 24;

// The terminal's size: a longer line would wrap, and more lines than it has would scroll, and
// either would spoil the redraw.
winsize TerminalSize()
{
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        size.ws_col = FallbackColumns;
        size.ws_row = FallbackRows;
    }
    return size;
}

// At most `columns` characters of UTF-8 text, never cutting a character in two.
std::string Clipped(const std::string& text, size_t columns)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > columns)
            return text.substr(0, i);
    }
    return text;
}

std::string Padded(const std::string& text, size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// A radio's line once it ended: port, device, model, serial number, result, duration, message.
std::string EndedLine(const FleetRow& row)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", row.seconds);
    std::string line = row.port + " (" + row.device + ")";
    if (!row.model.empty() || !row.serial.empty())
        line += " " + row.model + " " + row.serial;
    line += ": " + std::string(OutcomeWord(row.outcome)) + (row.verified ? ", verified" : "") + ", " + seconds;
    return row.message.empty() ? line : line + ". " + row.message;
}

} // namespace

FleetDisplay::FleetDisplay(const std::vector<std::unique_ptr<FleetRadio>>& radios, bool terminal)
    : radios_(radios), terminal_(terminal && radios.size() < TerminalSize().ws_row), printed_(radios.size(), false)
{
    for (const std::unique_ptr<FleetRadio>& radio : radios_)
        portWidth_ = std::max(portWidth_, radio->Row().port.size());
}

void FleetDisplay::Update()
{
    if (terminal_)
        Redraw();
    else
        PrintEnded();
}

std::string FleetDisplay::TerminalLine(FleetRadio& radio) const
{
    const FleetRow row = radio.Row();
    std::string line = Padded(row.port, portWidth_) + "  " + Padded(row.serial, SerialWidth) + "  " + radio.State();
    if (radio.Ended())
        line += (row.verified ? ", verified" : "") + std::string(": ") + row.message;
    return line;
}

void FleetDisplay::Redraw()
{
    const size_t columns = TerminalSize().ws_col - 1u;
    std::string text;
    if (drawn_)
        text += "\x1b[" + std::to_string(radios_.size()) + "A";
    for (const std::unique_ptr<FleetRadio>& radio : radios_)
        text += "\r\x1b[K" + Clipped(TerminalLine(*radio), columns) + "\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    drawn_ = true;
}

void FleetDisplay::PrintEnded()
{
    for (size_t i = 0; i < radios_.size(); ++i) {
        if (printed_[i] || !radios_[i]->Ended())
            continue;
        std::printf("%s\n", EndedLine(radios_[i]->Row()).c_str());
        printed_[i] = true;
    }
    std::fflush(stdout);
}

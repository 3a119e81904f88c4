/*
 * Decodes a radio's information record into an InfoReport and renders it as labelled text or as a
 * JSON object. DecodeInfo pulls each field through the record helpers, and InfoText and InfoJson
 * read only the report, so both outputs show the same values. The text form uses language-store
 * wording for over-voltage and dashes for blanks.
 */
#include "cli/InfoReport.h"

#include <cstdio>

#include "base/Globals.h"
#include "cli/JsonText.h"
#include "overlay/cmcGTex.h"

namespace {

const char* Bool(bool value)
{
    return value ? "true" : "false";
}

std::string Hex4(int value)
{
    char text[8];
    // Only the low 16 bits are printed: 0x12345 gives "2345", and 0x1A0 gives "01A0".
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

} // namespace

InfoReport DecodeInfo(const InfoRecordBytes& record)
{
    InfoReport report;
    report.model = InfoModelText(record.data());
    report.revision = InfoRevisionText(record.data());
    report.comment1 = InfoCommentText(record.data(), 1);
    report.comment2 = InfoCommentText(record.data(), 2);
    report.serialNumber = InfoSerialText(record.data());
    report.overVoltage = InfoOverVoltage(record.data());
    report.locked = InfoLocked(record.data());
    report.stunKill = InfoStunKillText(record.data());
    for (int i = 0; i < 4; ++i) {
        const uint8_t c = record[inforecord::LastAddressOffset + i];
        // Bytes outside printable ASCII show as '?', so the field always has 4 characters.
        report.lastAddress += c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '?';
    }
    // With no read end, readEndValid stays false; the text then says the address lies outside the
    // radio's memory, and the JSON gives null.
    if (const std::optional<int32_t> end = ReadRangeEnd(record)) {
        report.readEnd = *end;
        report.readEndValid = true;
    }
    report.checksum = InfoChecksumText(record.data());
    return report;
}

std::string InfoText(const InfoReport& r)
{
    std::string text;
    const auto line = [&text](const char* label, const std::string& value) {
        text += std::string(label) + value + "\n";
    };
    line("Model:         ", r.model);
    line("Revision:      ", r.revision);
    line("Comment 1:     ", r.comment1);
    line("Comment 2:     ", r.comment2);
    line("Serial number: ", r.serialNumber);
    line("Over-voltage:  ", r.overVoltage ? Globals::Lang().Line("GI_Mess_CloneInfo_OverVolt", 0) : "-");
    line("Stun/kill:     ", r.stunKill.empty() ? "-" : r.stunKill);
    // This label has no trailing space, so each value carries its own leading space.
    line("Clone password:", r.locked ? " set" : " none");
    line("Last address:  ", r.lastAddress + (r.readEndValid ? " (read ends at " + Hex4(r.readEnd) + ")"
                                                             : " (outside the radio's memory)"));
    line("Checksum:      ", r.checksum);
    return text;
}

std::string InfoJson(const InfoReport& r)
{
    std::string json = "{\n";
    const auto field = [&json](const char* name, const std::string& value, bool last = false) {
        json += std::string("  \"") + name + "\": " + value + (last ? "\n" : ",\n");
    };
    field("model", JsonString(r.model));
    field("revision", JsonString(r.revision));
    field("comment1", JsonString(r.comment1));
    field("comment2", JsonString(r.comment2));
    field("serialNumber", JsonString(r.serialNumber));
    field("overVoltage", Bool(r.overVoltage));
    field("stunKill", JsonString(r.stunKill));
    field("clonePassword", Bool(r.locked));
    field("lastAddress", JsonString(r.lastAddress));
    field("readEnd", r.readEndValid ? JsonString(Hex4(r.readEnd)) : "null");
    // The last field takes no trailing comma, as JSON requires.
    field("checksum", JsonString(r.checksum), true);
    return json + "}\n";
}

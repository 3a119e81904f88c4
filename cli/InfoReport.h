#pragma once
// The information record of a radio as the clone information sheet shows it, as text lines or
// as a JSON object.
#include <string>

#include "core/CloneCommands.h"

struct InfoReport {
    std::string model;        // line of "GI_AppInd_Model" for the model flags ("" for a blank)
    std::string revision;     // "1.2"
    std::string comment1;     // printable characters, trailing spaces dropped
    std::string comment2;
    std::string serialNumber; // "%04d%02d%07ld", or " " when the field is not hexadecimal
    bool overVoltage = false;
    std::string stunKill;     // e.g. "DTMF Stun"; "" when none
    std::string lastAddress;  // the 4 characters the radio reports
    int readEnd = 0;          // where a read of this radio ends
    bool readEndValid = false;
    std::string checksum;     // "$%04X"
    bool locked = false;      // a clone password protects the radio
};

// Texts from the language store.
InfoReport DecodeInfo(const InfoRecordBytes& record);

std::string InfoText(const InfoReport& report);
std::string InfoJson(const InfoReport& report);

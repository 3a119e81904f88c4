#pragma once
// The command script the clone manager plays in front of every operation: it tells the radio
// its line speed, the clone password when one is pending and the direction of the transfer,
// and leaves the port at the speed the operation itself runs at.
#include <optional>
#include <string>

struct CloneSetup {
    std::string script;    // mode and byte pieces for the driver
    std::string cloneMode; // mode the operation proper runs at
    int preamble = 12;     // FE bytes in front of each request
};

// N (the number of characters), S (the byte that makes the character codes add up to 0 mod
// 256) and the characters: the parameters of the password set-up frame. Built as bytes, so a
// zero S stays in.
std::string PasswordParameters(const std::string& password);

// Whether the password frame can carry this password: none of its parameter bytes may be FE or
// FD, which start and end frames on the link. The radio checks S, so no other S will do; such a
// password must be refused where it is entered.
bool CanSendPassword(const std::string& password);

// The script for model code `model`; a write announces itself in the direction frame.
CloneSetup BuildCloneSetup(int model, bool highSpeed, bool write,
                           const std::optional<std::string>& password);

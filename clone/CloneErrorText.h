#pragma once
// The message for a failed clone operation: the headline of its result code and the lines of
// what to check, from the language store.
#include <string>

#include "clone/PortOpenFailure.h"

// What the operation knew when it failed, beyond its result code.
struct CloneFailureContext {
    explicit CloneFailureContext(int portNumber = 0) : port(portNumber) {}

    int port;         // the port number the operation used
    PortOpenFailure open; // why the port did not open (reason None: not known)
    bool passwordSent = false;  // the clone password went out and no data came back
    bool partlyWritten = false; // a write that had sent data to the radio
};

// Empty for code 0. Line `code` of "GI_Mess_CloneErr_Head" (for code 2 with the port number in
// place of its "%d"), a blank line and the "GI_Mess_CloneErr_Check" lines that fit the code.
// A port that did not open for a known reason tells the device and the reason
// ("GI_Mess_PortErr_Head", "GI_Mess_PortErr_Reason"); a silence after the clone password
// tells that it was probably wrong ("GI_Mess_CloneErr_Password"); a silence in the middle of a
// write tells that the radio is partly written ("GI_Mess_CloneErr_PartlyWritten").
std::string CloneErrorText(int code, const CloneFailureContext& context);

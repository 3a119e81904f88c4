#pragma once
// The one routine through which every message of the program is shown. The GUI installs a
// sink that shows real boxes on the main window's monitor; tests install one that records.
#include <string>

namespace mb {
// Button and icon flags and answers keep the values of the classic message box API, because
// callers combine them and compare answers as plain integers.
enum Flags : unsigned {
    Ok = 0x0,
    OkCancel = 0x1,
    YesNoCancel = 0x3,
    YesNo = 0x4,
    IconStop = 0x10,
    IconQuestion = 0x20,
    IconExclamation = 0x30,
    IconInformation = 0x40,
    DefButton2 = 0x100,
};
enum Answer : int { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };
constexpr unsigned ButtonMask = 0x0F;
constexpr unsigned IconMask = 0xF0;
} // namespace mb

// The answer to a box nobody can answer: the one that changes nothing (Cancel, or No where
// there is no Cancel); OK for a plain message.
int UnansweredAnswer(unsigned flags);

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows a box and returns the answer (mb::Answer).
    virtual int Show(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // Shows a fatal stop. Returning ends the process; a test sink may throw instead.
    virtual void Fatal(const std::string& text, const std::string& caption) = 0;
};

// Installs a sink and returns the previous one; nullptr restores the console sink.
MessageSink* SetMessageSink(MessageSink* sink);

// A box with an explicit caption.
int ShowMessage(const std::string& text, const std::string& caption, unsigned flags);
// Configuration and consistency errors: a stop box captioned with the executable's file name,
// then the process ends at once without writing the settings.
[[noreturn]] void FatalStop(const std::string& text);

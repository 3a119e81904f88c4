#pragma once
// The command script a clone operation plays before it talks to the radio: mode pieces
// "(" mode ")" switch the port to that mode, byte pieces (any text up to the next "(") are
// hexadecimal text sent as bytes, characters other than hex digits being skipped.
#include <string>

struct ScriptPiece {
    bool isMode = false;
    std::string text; // the mode string, or the hex text of a byte piece
};

// Takes the first piece off the front of a non-empty script. A mode piece without ")" runs to
// the end of the script.
ScriptPiece TakeScriptPiece(std::string& script);

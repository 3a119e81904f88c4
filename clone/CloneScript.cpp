/*
 * Takes one piece off the front of a command script and removes it from the caller's string, so
 * repeated calls walk the script piece by piece.
 */
#include "clone/CloneScript.h"

ScriptPiece TakeScriptPiece(std::string& script)
{
    ScriptPiece piece;
    if (!script.empty() && script[0] == '(') {
        const size_t close = script.find(')', 1);
        piece.isMode = true;
        piece.text = script.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        // The 2 covers both parentheses: "(9600)AB" gives text "9600" and erases six characters.
        script.erase(0, piece.text.size() + 2);
    } else {
        const size_t open = script.find('(');
        piece.text = script.substr(0, open);
        script.erase(0, piece.text.size());
    }
    return piece;
}

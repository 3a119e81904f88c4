/*
 * Tests how a clone script is split into pieces and how the setup script, its password parameters
 * and the sendable-password check are built. A script mixes serial-mode pieces in parentheses with
 * hex byte pieces. The Pieces helper consumes a script one piece at a time and normalizes each
 * piece, so whole scripts can be compared as string lists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/HexText.h"
#include "clone/CloneScript.h"
#include "clone/CloneSetupScript.h"

namespace {

// The pieces of a script as "(mode)" or the bytes of a byte piece in hex, one entry each.
std::vector<std::string> Pieces(std::string script)
{
    std::vector<std::string> pieces;
    // The loop ends only because TakeScriptPiece removes each piece from script; nothing else here
    // shortens it.
    while (!script.empty()) {
        const ScriptPiece piece = TakeScriptPiece(script);
        if (piece.isMode) {
            pieces.push_back("(" + piece.text + ")");
        } else {
            // Round-tripping the hex through bytes drops blanks and gives upper-case digits, so
            // "E0 fd" is listed as "E0FD".
            const cmcBuff bytes = HexToBytes(piece.text.c_str());
            pieces.push_back(TextToHex(
                std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Length())));
        }
    }
    return pieces;
}

// A repeated mode stays two pieces. A mode without its closing parenthesis runs to the end but is
// still listed with one, and an empty mode is kept as "()".
TEST(CloneScript, PiecesOfAScript)
{
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"modes and bytes", "(38400,N,8,1)FE FE EE(9600,N,8,1)(9600,N,8,1)E0 fd",
         {"(38400,N,8,1)", "FEFEEE", "(9600,N,8,1)", "(9600,N,8,1)", "E0FD"}},
        {"mode without a closing parenthesis runs to the end", "AB(9600,N,8,1",
         {"AB", "(9600,N,8,1)"}},
        {"empty mode", "()12", {"()", "12"}},
        {"bytes only", "FEFE", {"FEFE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pieces(c.script), c.pieces);
    }
}

// Twenty FE bytes as forty hex digits, the run that opens each speed frame in the expected
// scripts.
std::string Fe20()
{
    std::string fe;
    for (int i = 0; i < 20; ++i)
        fe += "FE";
    return fe;
}

// Each expected script opens in 38400 with the FE-run frame for 9600, then switches to 9600 for
// the handshake frames. A mode switch and a final FE-run frame follow. The final mode is the
// opposite of cloneMode, and the final frame is the 38400 one only with highSpeed. The two speed
// frames differ only in the two bytes before FD, and the 55 frame ends 3030 for a read and 3031
// for a write.
TEST(CloneSetupScript, ScriptsForBothSpeeds)
{
    const std::string speed9600 = Fe20() + "EEEFE801230000013237FD";
    const std::string speed38400 = Fe20() + "EEEFE801230000013039FD";
    struct Case {
        const char* name;
        bool highSpeed;
        bool write;
        std::optional<std::string> password;
        std::vector<std::string> pieces;
        const char* cloneMode;
        int preamble;
    };
    const Case cases[] = {
        {"high speed off, read, no password", false, false, std::nullopt,
         {"(38400,N,8,1)", speed9600, "(9600,N,8,1)", "FEFEEEEFE80123000055" "3030FD",
          "(38400,N,8,1)", speed9600},
         "9600,N,8,1", 12},
        // "ABCD" adds up to 0x10A: S = 0x100 - 0x0A = 0xF6.
        {"high speed on, write, password", true, true, std::string("ABCD"),
         {"(38400,N,8,1)", speed9600, "(9600,N,8,1)",
          "FEFEEEEFE80123000099" "04F6" "41424344" "FD" "FEFEEEEFE80123000055" "3031FD",
          "(9600,N,8,1)", speed38400},
         "38400,N,8,1", 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Model 0x0123 appears as the bytes 01 23 in every frame of the expected scripts.
        const CloneSetup setup = BuildCloneSetup(0x0123, c.highSpeed, c.write, c.password);
        EXPECT_EQ(Pieces(setup.script), c.pieces);
        EXPECT_EQ(setup.cloneMode, c.cloneMode);
        EXPECT_EQ(setup.preamble, c.preamble);
    }
}

// The parameters are a count byte, a check byte S and the password. S makes the password bytes
// plus S sum to zero modulo 256, and the count is left out. For "a" (0x61), S = 0x100 - 0x61 =
// 0x9F; sixteen '0' characters sum to 0x300, so S = 00.
TEST(CloneSetupScript, PasswordParametersKeepAZeroChecksum)
{
    struct Case {
        const char* name;
        std::string password;
        std::string parameters;
    };
    const Case cases[] = {
        {"sum 0x100 gives S 00", std::string("\x80\x80", 2), std::string("\x02\x00\x80\x80", 4)},
        {"single character", "a", std::string("\x01\x9F" "a", 3)},
        {"sixteen characters", std::string(16, '0'),
         std::string("\x10\x00", 2) + std::string(16, '0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PasswordParameters(c.password), c.parameters);
    }
    // The zero S stays in the frame, and the password bytes follow it.
    const CloneSetup setup = BuildCloneSetup(1, false, false, std::string("\x80\x80", 2));
    EXPECT_NE(setup.script.find("99 02008080 FD"), std::string::npos) << setup.script;
}

// FE and FD start and end frames: a password frame holding one never reaches the radio whole.
TEST(CloneSetupScript, PasswordsWhoseFrameHoldsAFrameByteCannotBeSent)
{
    // The check bytes follow from the sums. Four 'g' (0x67) sum to 0x19C; adding 'f' gives 0x202
    // and S = 0xFE, 'g' gives 0x203 and S = 0xFD, and 'e' gives 0x201 and S = 0xFF.
    const struct {
        const char* name;
        std::string password;
        bool sendable;
    } cases[] = {
        {"check byte FE", "ggggf", false},
        {"check byte FD", "ggggg", false},
        {"check byte FF", "gggge", true},
        {"check byte 00", std::string("\x80\x80", 2), true},
        {"a character FE", std::string("a\xFE" "b", 3), false},
        {"a character FD", std::string("\xFD", 1), false},
        {"plain text", "Se cret", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CanSendPassword(c.password), c.sendable);
    }
}

} // namespace

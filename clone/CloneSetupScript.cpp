/*
 * Builds the set-up script for a clone operation as a string of mode and byte pieces: a speed
 * frame sent at 38400, a switch to 9600, the optional password frame, the direction frame, and a
 * closing speed frame that sets the radio's speed. It returns the script together with the mode
 * and preamble length the operation itself then uses.
 */
#include "clone/CloneSetupScript.h"

#include <cstdio>

#include "base/HexText.h"
#include "clone/CloneFrame.h"

namespace {

constexpr char LowSpeedMode[] = "9600,N,8,1";
constexpr char HighSpeedMode[] = "38400,N,8,1";
constexpr int LowSpeedPreamble = 12;
constexpr int HighSpeedPreamble = 48;

// Parameter bytes of the speed frame: 32 37 precedes the PC's switch to 9600, 30 39 the
// switch to 38400.
constexpr int LowSpeedWord[] = {0x32, 0x37};
constexpr int HighSpeedWord[] = {0x30, 0x39};
constexpr int DirectionRead = 0x30;
constexpr int DirectionWrite = 0x31;

// Fills up to four integers into a printf-style format; text beyond 159 characters is cut off.
std::string Format(const char* format, int a, int b, int c = 0, int d = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

// Opens the port at `mode`, then sends 20 FE and the speed frame with the parameter word.
std::string SpeedPiece(const char* mode, int model, const int (&word)[2])
{
    // For model 0x0123 the address part reads 01230000, since the second four digits are always 0.
    return std::string("(") + mode + ")" +
           Format("FEFEFEFEFEFEFEFEFEFEFEFEFEFEFEFEFEFEFEFE EEEF E8 %04X%04X 01 %02X%02X FD",
                  model, 0, word[0], word[1]);
}

} // namespace

std::string PasswordParameters(const std::string& password)
{
    unsigned sum = 0;
    for (const char c : password)
        sum += static_cast<unsigned char>(c);
    std::string parameters;
    parameters += static_cast<char>(password.size());
    // S makes the sum zero mod 256: for "AB" the sum is 131 and S is 125. A sum that is already a
    // multiple of 256 gives 0, not 256.
    parameters += static_cast<char>((256 - sum % 256) % 256);
    return parameters + password;
}

bool CanSendPassword(const std::string& password)
{
    const std::string parameters = PasswordParameters(password);
    return parameters.find(static_cast<char>(clonelink::Fe)) == std::string::npos &&
           parameters.find(static_cast<char>(clonelink::Fd)) == std::string::npos;
}

CloneSetup BuildCloneSetup(int model, bool highSpeed, bool write,
                           const std::optional<std::string>& password)
{
    // Only 16 bits fit the four hex digits the frames print the model in.
    model &= 0xFFFF;
    CloneSetup setup;
    // Whatever speed the radio was left at, tell it 9600 at 38400 first, then talk at 9600.
    setup.script = SpeedPiece(HighSpeedMode, model, LowSpeedWord);
    setup.script += std::string("(") + LowSpeedMode + ")";
    if (password)
        setup.script += Format("FEFE EEEF E8 %04X%04X 99 ", model, 0) +
                        TextToHex(PasswordParameters(*password)) + " FD";
    // The direction frame carries 30 30 for a read and 30 31 for a write.
    setup.script += Format("FEFE EEEF E8 %04X%04X 55 %02X%02X FD", model, 0, 0x30,
                           write ? DirectionWrite : DirectionRead);
    if (highSpeed) {
        setup.script += SpeedPiece(LowSpeedMode, model, HighSpeedWord);
        setup.cloneMode = HighSpeedMode;
        setup.preamble = HighSpeedPreamble;
    } else {
        setup.script += SpeedPiece(HighSpeedMode, model, LowSpeedWord);
        setup.cloneMode = LowSpeedMode;
        setup.preamble = LowSpeedPreamble;
    }
    return setup;
}

#pragma once
// A pseudo-terminal pair standing in for a serial cable: the program opens the terminal side
// by its path like a serial device, the test plays the radio on the other side.
#include <functional>
#include <string>
#include <termios.h>

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // The device path of the terminal side.
    const std::string& Path() const { return path_; }
    // Sends bytes towards the program.
    void Send(const std::string& bytes);
    // Receives exactly count bytes from the program, waiting for them to travel through the
    // kernel (up to a generous limit); fewer only when they never come.
    std::string Receive(size_t count);
    // Receives whatever has arrived within a short settling time.
    std::string ReceiveAvailable();
    // The terminal side's current settings, and setting them from the test's side.
    termios Settings() const;
    void Apply(const termios& settings);
    // Writes from the terminal side until the pair holds no more, as a stalled line would.
    void FillTowardsTest();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

// The kernel moves bytes through the pair on its own time: polls the condition until it holds
// or a generous limit passes; false when it never held.
bool WaitFor(const std::function<bool()>& condition);

#pragma once
// Answers to requests. A request opens a frame under the frame it is made from; each
// listener's answer fills the current frame and chains a new empty one after it, so the
// answers form a list in the order given. A listener may make a request of its own while it
// handles one: that nested request hangs its frames under the current frame, and each level
// keeps its own answers.
#include <cstdint>
#include <memory>
#include <vector>

struct cmcEvAns {
    std::intptr_t first = 0;
    std::int32_t second = 0;
    std::vector<std::uint8_t> data; // a private copy of the answer bytes; empty when none

    // The next listener's answer, null after the last.
    const cmcEvAns* Next() const { return next.get(); }

    std::unique_ptr<cmcEvAns> next;
    cmcEvAns* prev = nullptr;
    cmcEvAns* parent = nullptr;      // the frame the request was made from; null for the root
    std::unique_ptr<cmcEvAns> child; // the answers of the last request made from this frame
};

class cmcEvFrames {
public:
    // Frees the answers of the previous request made from the current frame and makes a new
    // request frame current. Returns the frame to give to Close.
    cmcEvAns* Open();
    // Fills the current frame and chains a new empty one. Ignored when no request is being
    // delivered.
    void Answer(std::intptr_t first, std::int32_t second, const void* data, int length);
    // Back to `outer` (from Open). Returns the first answer, valid until the next request
    // made from `outer`; null when nobody answered.
    const cmcEvAns* Close(cmcEvAns* outer);

private:
    cmcEvAns root_;
    cmcEvAns* current_ = &root_;
};

#pragma once
// Records every message box instead of showing it; a fatal stop throws FatalStopped so that a
// test can assert on it and go on. Answers to questions come from a queue (default: IdOk).
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/MessageBox.h"

struct FatalStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MessageCapture final : public MessageSink {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned flags;
    };

    MessageCapture();
    ~MessageCapture() override;
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    int Show(const std::string& text, const std::string& caption, unsigned flags) override;
    void Fatal(const std::string& text, const std::string& caption) override;

    void QueueAnswer(int answer) { answers_.push_back(answer); }

    std::vector<Shown> shown;
    std::vector<std::string> fatals;

private:
    std::deque<int> answers_;
    MessageSink* previous_;
};

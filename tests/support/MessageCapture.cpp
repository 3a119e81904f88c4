/*
 * Acts as the message sink while it lives and puts back the previous sink when destroyed. Show
 * logs each box and returns queued answers, then IdOk once the queue is empty.
 */
#include "support/MessageCapture.h"

MessageCapture::MessageCapture() : previous_(SetMessageSink(this)) {}

MessageCapture::~MessageCapture() { SetMessageSink(previous_); }

int MessageCapture::Show(const std::string& text, const std::string& caption, unsigned flags)
{
    shown.push_back({text, caption, flags});
    if (answers_.empty())
        return mb::IdOk;
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void MessageCapture::Fatal(const std::string& text, const std::string&)
{
    fatals.push_back(text);
    throw FatalStopped(text);
}

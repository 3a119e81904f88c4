#pragma once
// A message sink that keeps what it is shown instead of showing it: the messages of one radio
// of a fleet, told with its row once it ends. A fatal stop is shown at once, since it ends the
// tool.
#include <string>
#include <vector>

#include "base/MessageBox.h"

class MessageLog final : public MessageSink {
public:
    int Show(const std::string& text, const std::string& caption, unsigned flags) override;
    void Fatal(const std::string& text, const std::string& caption) override;

    // The first paragraph of each message, its lines joined, in the order shown.
    const std::vector<std::string>& Headlines() const { return headlines_; }

private:
    std::vector<std::string> headlines_;
};

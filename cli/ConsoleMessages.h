#pragma once
// The message routine on a console: every message box becomes its text on the standard error
// stream. The tool asks its questions itself, so a question that reaches this sink gets the
// cautious answer (Cancel or No).
#include "base/MessageBox.h"

class ConsoleProgress;

class ConsoleMessages final : public MessageSink {
public:
    // Installs itself while it lives; a progress line in the way is ended first.
    explicit ConsoleMessages(ConsoleProgress* progress = nullptr);
    ~ConsoleMessages() override;
    ConsoleMessages(const ConsoleMessages&) = delete;
    ConsoleMessages& operator=(const ConsoleMessages&) = delete;

    void SetProgress(ConsoleProgress* progress) { progress_ = progress; }

    int Show(const std::string& text, const std::string& caption, unsigned flags) override;
    void Fatal(const std::string& text, const std::string& caption) override;

private:
    ConsoleProgress* progress_;
    MessageSink* previous_;
};

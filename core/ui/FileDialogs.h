#pragma once
// The file dialogs of Open and Save As behind a small interface, so that tests answer them
// instead of a person.
#include <optional>
#include <string>

class QWidget;

class FileDialogs {
public:
    struct Request {
        std::string folder;   // where the dialog starts
        std::string fileName; // the proposed name (Save As)
    };

    virtual ~FileDialogs() = default;
    // An existing file to open; nothing when cancelled.
    virtual std::optional<std::string> AskOpen(QWidget* owner, const Request& request) = 0;
    // A file to save to, overwriting confirmed; nothing when cancelled.
    virtual std::optional<std::string> AskSave(QWidget* owner, const Request& request) = 0;
};

// The toolkit's dialogs with the overlay's default suffix and filter ("GI_Sys_Dialog_FOpen").
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<std::string> AskOpen(QWidget* owner, const Request& request) override;
    std::optional<std::string> AskSave(QWidget* owner, const Request& request) override;
};

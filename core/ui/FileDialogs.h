#pragma once
// The file dialogs of Open and Save As behind a small interface, so that tests answer them
// instead of a person.
#include <optional>
#include <string>

class QWidget;

class FileDialogs {
public:
    // The overlay entry of clone files: the default suffix, then the filter.
    static constexpr char CloneFiles[] = "GI_Sys_Dialog_FOpen";

    struct Request {
        std::string folder;   // where the dialog starts
        std::string fileName; // the proposed name (Save As)
        std::string kind = CloneFiles; // the overlay entry of the suffix and filter
    };

    virtual ~FileDialogs() = default;
    // An existing file to open; nothing when cancelled.
    virtual std::optional<std::string> AskOpen(QWidget* owner, const Request& request) = 0;
    // A file to save to, overwriting confirmed; nothing when cancelled.
    virtual std::optional<std::string> AskSave(QWidget* owner, const Request& request) = 0;

    // A file to save to and the filter the user left chosen: a request whose filters are
    // formats of one kind of file (the delimiter of a table).
    struct SaveChoice {
        std::string path;
        int filter = 0; // from 0, in the order of the request's filters
    };
    virtual std::optional<SaveChoice> AskSaveChoice(QWidget* owner, const Request& request) = 0;
};

// The toolkit's dialogs with the default suffix and filter of the request's overlay entry.
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<std::string> AskOpen(QWidget* owner, const Request& request) override;
    std::optional<std::string> AskSave(QWidget* owner, const Request& request) override;
    std::optional<SaveChoice> AskSaveChoice(QWidget* owner, const Request& request) override;
};

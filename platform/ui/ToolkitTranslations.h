#pragma once
// The toolkit's own texts (the standard buttons of questions, the file and print dialogs, key
// names such as "Ctrl") in the program's language, from the translations the system installs
// for Qt.
#include <QTranslator>
#include <memory>
#include <string>

class ToolkitTranslations {
public:
    ToolkitTranslations() = default;
    ~ToolkitTranslations();
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;

    // Switches to the language `locale` ("de"); English, an empty name or a language the system
    // has no translations for leave the toolkit's built-in English. True when translations
    // are in use.
    bool Use(const std::string& locale);

private:
    std::unique_ptr<QTranslator> translator_;
};

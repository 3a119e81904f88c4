#pragma once
// The main controller: owns the document and runs the commands. Constructed before the main
// window; its constructor opens the three overlay stores, so a broken installation stops the
// program before any window exists.
class indMain {
public:
    // Opens the language index, the language store for `savedLanguage` (the first language
    // when out of range) and the help store, all installed as global objects.
    explicit indMain(int savedLanguage);
    indMain(const indMain&) = delete;
    indMain& operator=(const indMain&) = delete;

    // The language whose overlays are open.
    int Language() const { return language_; }

private:
    int language_;
};

#pragma once
// Raised while a popup sheet (an information window, a popup list) or the segment-text window
// is open: the help pane does not follow the focus into it. Scopes nest, so two popups open at
// once keep it raised.
namespace PopupOpen {

bool IsRaised();

class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace PopupOpen

#pragma once
// The frame the small clone dialogs share: caption, notice, inputs, an OK and a Cancel button
// sized from the overlay, a single border without minimise or maximise box, centred over the
// owner. Each dialog adds its inputs and decides in Check() whether OK may close it.
#include <QDialog>
#include <string>

class QPushButton;
class QVBoxLayout;

class CloneDialogFrame : public QDialog {
    Q_OBJECT
public:
    struct Keys {
        const char* caption;
        const char* notice;
        const char* buttons;
        const char* buttonSize;
    };

    CloneDialogFrame(QWidget* owner, const Keys& keys);

    // The OK button is clicked (or Enter pressed): accepts when Check() allows it.
    void accept() override;

protected:
    // Adds an input row; the margin is the height of "W".
    void AddInput(QWidget* input);
    // Places the buttons exactly `inputHeights` input heights below the last input (from its
    // bottom to their top) and fits the window.
    void Finish(int inputHeights);
    // Whether the inputs may be taken; on false the dialog stays open.
    virtual bool Check() = 0;
    // A stop box with the body of `key`, then the focus goes back to `input`.
    void Refuse(const char* key, QWidget* input);
    // The width of a sample text in the dialog's font, for input boxes.
    int TextWidth(const char* sample) const;

private:
    QVBoxLayout* layout_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Disables the input method (no composition for passwords and numbers) and limits the length.
void PlainInput(QWidget* input);

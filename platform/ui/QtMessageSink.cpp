/*
 * Turns the program's message box requests, given as flag words and Windows-1252 texts, into modal
 * Qt dialogs, and maps the button pressed back to an answer code. IconFor and ButtonsFor each read
 * one masked field of the flags, and AnswerFor translates the result of exec. The sink installs
 * itself when constructed and puts back the sink it replaced when destroyed, so sinks must go in
 * reverse order of creation.
 */
#include "platform/ui/QtMessageSink.h"

#include <QMessageBox>

#include "platform/ui/Cp1252.h"

namespace {

QMessageBox::Icon IconFor(unsigned flags)
{
    switch (flags & mb::IconMask) {
    case mb::IconStop:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconExclamation:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct Buttons {
    QMessageBox::StandardButtons set;
    QMessageBox::StandardButton first;
    QMessageBox::StandardButton second;
};

Buttons ButtonsFor(unsigned flags)
{
    switch (flags & mb::ButtonMask) {
    case mb::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case mb::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No};
    case mb::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    default:
        // Any other button field, plain OK included, gives a lone OK, so the default button is OK
        // whichever default flag is set.
        return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    }
}

int AnswerFor(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return mb::IdYes;
    case QMessageBox::No:
        return mb::IdNo;
    case QMessageBox::Cancel:
        return mb::IdCancel;
    default:
        // Any result other than Yes, No or Cancel answers OK.
        return mb::IdOk;
    }
}

} // namespace

QtMessageSink::QtMessageSink() : previous_(SetMessageSink(this)) {}

QtMessageSink::~QtMessageSink() { SetMessageSink(previous_); }

int QtMessageSink::Show(const std::string& text, const std::string& caption, unsigned flags)
{
    Buttons buttons = ButtonsFor(flags);
    QMessageBox box(IconFor(flags), FromCp1252(caption), FromCp1252(text), buttons.set, owner_);
    // DefButton2 picks the second button of the pair: Cancel for OK/Cancel, No for Yes/No and
    // Yes/No/Cancel.
    box.setDefaultButton((flags & mb::DefButton2) ? buttons.second : buttons.first);
    // Closing the box with Escape or its close button answers Cancel where there is one.
    if (buttons.set & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return AnswerFor(box.exec());
}

void QtMessageSink::Fatal(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::Critical, FromCp1252(caption), FromCp1252(text), QMessageBox::Ok, owner_);
    box.exec();
}

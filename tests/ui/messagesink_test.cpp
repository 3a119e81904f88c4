/*
 * Checks that QtMessageSink::Show turns a flag word into a message box with matching buttons, icon
 * and default button, converts the given text bytes into the expected text, and returns the code
 * of the button pressed. Show blocks in the box's modal loop, so BoxDriver arms a zero-delay timer
 * that fires inside that loop, reads the active modal box and clicks the chosen button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/QtMessageSink.h"

namespace {

// Presses a button of the next message box once it is shown, and records what it showed.
struct BoxDriver {
    QMessageBox::StandardButton press;
    QString text;
    QString title;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    void Arm()
    {
        // Must be armed before Show: the timer fires only once the modal loop runs, when the box
        // is the active modal widget.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            defaultButton = box->standardButton(box->defaultButton());
            // The click ends the modal loop, so Show returns the answer.
            box->button(press)->click();
        });
    }
};

// QApplication keeps references to argc and argv, so they live at namespace scope.
int argc = 1;
char arg0[] = "messagesink_test";
char* argv[] = {arg0, nullptr};

} // namespace

TEST(QtMessageSink, ButtonsIconsAndAnswers)
{
    QApplication app(argc, argv);
    QtMessageSink sink;
    struct Case {
        const char* name;
        unsigned flags;
        QMessageBox::StandardButton press;
        int answer;
        QMessageBox::StandardButton expectedDefault;
        QMessageBox::Icon icon;
    } cases[] = {
        {"ok", mb::Ok | mb::IconInformation, QMessageBox::Ok, mb::IdOk, QMessageBox::Ok, QMessageBox::Information},
        {"ok cancel", mb::OkCancel | mb::IconExclamation, QMessageBox::Cancel, mb::IdCancel, QMessageBox::Ok,
         QMessageBox::Warning},
        {"yes no, second default", mb::YesNo | mb::IconQuestion | mb::DefButton2, QMessageBox::Yes, mb::IdYes,
         QMessageBox::No, QMessageBox::Question},
        {"yes no cancel", mb::YesNoCancel | mb::IconStop, QMessageBox::No, mb::IdNo, QMessageBox::Yes,
         QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh driver for each case; its text and title start empty.
        BoxDriver driver{c.press, {}, {}};
        driver.Arm();
        // Every case passes the same text bytes; only the flags and the pressed button change.
        EXPECT_EQ(sink.Show("Caf\xE9 \x80", "Title", c.flags), c.answer);
        EXPECT_EQ(driver.text, QString::fromUtf8("Caf\u00E9 \u20AC"));
        EXPECT_EQ(driver.title, "Title");
        EXPECT_EQ(driver.defaultButton, c.expectedDefault);
        EXPECT_EQ(driver.icon, c.icon);
    }
}

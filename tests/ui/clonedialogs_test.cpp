// The clone password and port dialogs on the English overlay, answered with real keys.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/ui/cuiClonePasswordDialog.h"
#include "core/ui/cuiPortDialog.h"
#include "core/ui/cuiReadWritePasswordDialog.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"
#include "support/ui/WidgetTest.h"

namespace {

// Each test gets a language store and a message capture. messages.shown collects the text of every
// message the dialogs raise, so each case clears it first and compares against texts looked up in
// the store.
class CloneDialogsTest : public WidgetTest {
protected:
    // Types the text into the focused input and presses Enter.
    static void TypeAndEnter(QDialog& dialog, QWidget* input, const QString& text)
    {
        // The dialog is shown and pending events handled before focusing, so the focus and the key
        // clicks reach a widget that is on screen.
        dialog.show();
        QApplication::processEvents();
        input->setFocus();
        // Ctrl+A and Delete empty whatever the input already holds, such as the current port a
        // port dialog starts with, so only the typed text remains.
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_Delete);
        QTest::keyClicks(input, text);
        // Return submits. The caller then reads result() and the captured messages to see whether
        // the entry was taken or refused.
        QTest::keyClick(input, Qt::Key_Return);
    }

    // Expected texts come from the installed overlay by key, so the comparisons follow the
    // language in use.
    std::string Body(const char* key) { return language.store().Body(key); }

    ScopedLanguage language;
    MessageCapture messages;
};

TEST_F(CloneDialogsTest, TypedPortMustLieBetween1And256)
{
    struct Case {
        QString typed;
        std::optional<int> port;
    };
    // Both ends 1 and 256 are taken, and surrounding spaces are dropped, so " 42 " gives 42. Zero,
    // 257, empty text and digits followed by a letter give no port.
    const Case cases[] = {{"1", 1}, {"256", 256}, {" 42 ", 42}, {"0", {}}, {"257", {}}, {"", {}}, {"12a", {}}};
    for (const auto& c : cases) {
        messages.shown.clear();
        // A fresh dialog per case, starting at port 7 with an empty port-list function, so no case
        // sees the state of the one before.
        cuiPortDialog dialog(nullptr, cuiPortDialog::Kind::Typed, 7, {});
        EXPECT_EQ(static_cast<QLineEdit*>(dialog.Input())->text(), "7") << "starts with the current port";
        TypeAndEnter(dialog, dialog.Input(), c.typed);
        EXPECT_EQ(dialog.Port(), c.port) << c.typed.toStdString();
        // The dialog is accepted exactly when a port came out, so a refused entry never closes it.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.port.has_value()) << c.typed.toStdString();
        if (!c.port) {
            ASSERT_EQ(messages.shown.size(), 1u) << c.typed.toStdString();
            EXPECT_EQ(messages.shown[0].text, Body("GI_AppInd_Opt_ComSel_OutofRange"));
            EXPECT_TRUE(dialog.isVisible()) << "stays open for another try";
            EXPECT_TRUE(dialog.Input()->hasFocus());
        }
    }
}

TEST_F(CloneDialogsTest, ListedPortsAreReadAgainWhenTheListOpens)
{
    std::vector<std::string> present{"3: Onboard serial (/dev/ttyS2)"};
    // The lister captures present by reference, so entries added later show up only if the dialog
    // calls it again.
    cuiPortDialog dialog(nullptr, cuiPortDialog::Kind::Listed, 3, [&] { return present; });
    auto* combo = static_cast<QComboBox*>(dialog.Input());
    dialog.show();
    // The port is added after show() and before the popup opens: it appears only if opening the
    // popup reads the list anew.
    present.push_back("17: USB serial cable with a very long friendly name given by its driver (/dev/ttyUSB0)");
    combo->showPopup();
    ASSERT_EQ(combo->count(), 2) << "the cable plugged in meanwhile shows up";
    // The popup's list must be wider than the long second name so that the name is not cut off.
    EXPECT_GT(combo->view()->minimumWidth(), combo->fontMetrics().horizontalAdvance(combo->itemText(1)))
        << "the list part is wider than its longest name";
    combo->hidePopup();
    // The number before the colon becomes the port: choosing the row "17: ..." and pressing Return
    // yields 17.
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(dialog.Port(), 17);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(CloneDialogsTest, TypedTextSurvivesARefreshOfTheKernelPorts)
{
    cuiPortDialog dialog(nullptr, cuiPortDialog::Kind::TypedOrListed, 1, [] { return std::vector<std::string>{"4", "5"}; });
    auto* combo = static_cast<QComboBox*>(dialog.Input());
    // With empty text this only shows the dialog and focuses its line edit. The refused Return
    // leaves the dialog open for the steps below.
    TypeAndEnter(dialog, combo->lineEdit(), "");
    combo->lineEdit()->setText("9");
    // Opening the popup reads the ports "4" and "5" again; the typed "9" must not be replaced by
    // that refresh.
    combo->showPopup();
    combo->hidePopup();
    EXPECT_EQ(combo->currentText(), "9");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.Port(), 9);
}

TEST_F(CloneDialogsTest, PortsPresentAreListedWithTheirStateAndAClickChoosesOne)
{
    // One port with no problem, one whose device the user's group may not open, and one held by
    // another process, given with its process number and name.
    PortRow ready{33, "/dev/ttyUSB0", "Acme Serial Cable", "usb-Acme-if00-port0", {}};
    PortRow denied{161, "/dev/ttyACM0", "Programming Cable", "", {PortProblem::PermissionDenied, "dialout", {}}};
    PortRow busy{1, "/dev/ttyS0", "serial", "", {PortProblem::Busy, "", DeviceHolder{812, "minicom"}}};
    std::vector<PortRow> present{ready, denied};
    // Both kinds that allow typing show the same rows. The first function supplies the kernel port
    // names and the second supplies the rows.
    for (const auto kind : {cuiPortDialog::Kind::Typed, cuiPortDialog::Kind::TypedOrListed}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // present is reset on each pass because the Refresh below appends to it.
        present = {ready, denied};
        cuiPortDialog dialog(nullptr, kind, 7, [] { return std::vector<std::string>{"1", "33"}; },
                             [&] { return present; });
        dialog.show();
        QApplication::processEvents();
        QListWidget* rows = dialog.Rows();
        ASSERT_EQ(rows->count(), 2);
        // A row reads number, name, path in parentheses, the id in brackets, an en dash and then
        // the state. When the id is empty its brackets are left out, as in the second row.
        EXPECT_EQ(rows->item(0)->text().toStdString(),
                  "33: Acme Serial Cable (/dev/ttyUSB0) [usb-Acme-if00-port0]  \u2013  ready");
        EXPECT_EQ(rows->item(1)->text().toStdString(),
                  "161: Programming Cable (/dev/ttyACM0)  \u2013  no permission: the device belongs to the group "
                  "\"dialout\"; join it with \"sudo usermod -aG dialout $USER\", then log in again");

        // A cable plugged in meanwhile, a program that took another port: Refresh reads them.
        present.push_back(busy);
        // The button is found by its object name. Clicking it calls the row source again, so the
        // appended busy port becomes a third row.
        QTest::mouseClick(dialog.findChild<QToolButton*>("refreshPorts"), Qt::LeftButton);
        ASSERT_EQ(rows->count(), 3);
        EXPECT_TRUE(rows->item(2)->text().endsWith("busy: held by minicom (process 812)")) << rows->item(2)->text().toStdString();

        // Clicks the centre of the row's rectangle on the viewport, which is the widget that takes
        // a list's mouse input.
        const auto click = [&](int row) {
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
        };
        // A Typed dialog's input is a QLineEdit; a TypedOrListed one is an editable QComboBox.
        const auto inputText = [&] {
            return kind == cuiPortDialog::Kind::Typed ? static_cast<QLineEdit*>(dialog.Input())->text()
                                                      : static_cast<QComboBox*>(dialog.Input())->currentText();
        };
        // A single click on the second row copies its number, 161, into the input but neither
        // accepts nor closes the dialog.
        click(1);
        EXPECT_EQ(inputText(), "161");
        EXPECT_TRUE(dialog.isVisible()) << "a click only chooses";
        // Typing stays possible after a click.
        QWidget* edit = kind == cuiPortDialog::Kind::Typed ? dialog.Input() : static_cast<QComboBox*>(dialog.Input())->lineEdit();
        // Typing 12 over the clicked 161 and pressing Return accepts the dialog with 12.
        TypeAndEnter(dialog, edit, "12");
        EXPECT_EQ(dialog.Port(), 12);
    }
    cuiPortDialog listed(nullptr, cuiPortDialog::Kind::Listed, 1,
                         [] { return std::vector<std::string>{"1: serial (/dev/ttyS0)", "33: Acme Serial Cable (/dev/ttyUSB0)"}; },
                         [&] { return present; });
    listed.show();
    QApplication::processEvents();
    // present still holds the three rows left from the loop, the first of them port 33.
    QListWidget* rows = listed.Rows();
    // A double click is a click, then the second press as a double click.
    const QPoint first = rows->visualItemRect(rows->item(0)).center();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(listed.result(), QDialog::Accepted) << "a double click takes the port";
    EXPECT_EQ(listed.Port(), 33);
}

TEST_F(CloneDialogsTest, ClonePasswordIsCheckedBeforeTheDialogCloses)
{
    struct Case {
        QString typed;
        const char* problem; // null: accepted
    };
    // The 19-character entry is cut to 16 by the box, so Password() equals its first 16
    // characters. The empty entry is refused with a message.
    const Case cases[] = {{"secret", nullptr},
                          {"", "GI_AppInd_Opt_ClonePwd_OutofRange"},
                          {"0123456789abcdefXYZ", nullptr}}; // the box stops at 16 characters
    for (const auto& c : cases) {
        messages.shown.clear();
        cuiClonePasswordDialog dialog(nullptr);
        auto* edit = dialog.findChild<QLineEdit*>();
        // The password box masks what is typed.
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        TypeAndEnter(dialog, edit, c.typed);
        if (c.problem) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, Body(c.problem));
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.Password(), c.typed.left(16).toStdString());
        }
    }
}

// The buttons sit four input heights below the input, five below the second box of the read/write
// password dialog, with nothing more between; the window fits its contents. Escape closes each.
TEST_F(CloneDialogsTest, ButtonsSitTheGivenInputHeightsBelowTheInput)
{
    // All three dialogs are built before the loop so that their inputs can be listed in the cases.
    cuiClonePasswordDialog password(nullptr);
    cuiPortDialog port(nullptr, cuiPortDialog::Kind::Typed, 7, {});
    cuiReadWritePasswordDialog readWrite(nullptr, "");
    struct Case {
        QDialog* dialog;
        QWidget* input;
        int heights;
    };
    const Case cases[] = {{&password, password.findChild<QLineEdit*>(), 4},
                          {&port, port.Input(), 4},
                          {&readWrite, readWrite.Confirmation(), 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->metaObject()->className());
        c.dialog->show();
        QApplication::processEvents();
        // value(0) gives null rather than failing when the dialog has no push button, and the
        // ASSERT stops the case then.
        const QPushButton* ok = c.dialog->findChildren<QPushButton*>().value(0);
        ASSERT_NE(ok, nullptr);
        // QRect::bottom() is top + height - 1, so the -1 gives the pixel count between the input's
        // last row and the button's first. A 20-pixel input with 4 heights must leave a gap of 80.
        const int gap = ok->geometry().top() - c.input->geometry().bottom() - 1;
        EXPECT_EQ(gap, c.heights * c.input->height());
        // The room left below the buttons must equal one line height of the dialog's font.
        const int margin = c.dialog->fontMetrics().height();
        EXPECT_EQ(c.dialog->height() - ok->geometry().bottom() - 1, margin) << "the window ends below the buttons";
        QTest::keyClick(c.input, Qt::Key_Escape);
        EXPECT_EQ(c.dialog->result(), QDialog::Rejected);
    }
}

TEST_F(CloneDialogsTest, EscapeCancelsWithoutAMessage)
{
    cuiPortDialog dialog(nullptr, cuiPortDialog::Kind::Typed, 7, {});
    dialog.show();
    QTest::keyClick(dialog.Input(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // A cancelled dialog yields no port and shows no message.
    EXPECT_FALSE(dialog.Port());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CloneDialogsTest, ReadWritePasswordMustBeTypedTwiceAndFitTheImageAndTheCable)
{
    struct Case {
        const char* name;
        QString entry;
        QString confirmation;
        const char* problem; // null: accepted
    };
    // Two empty boxes are taken as no password. Differing boxes, spaces only, and a letter the
    // image cannot hold share the out-of-range text, while the last case gets a text of its own.
    const Case cases[] = {
        {"the same twice", "secret", "secret", nullptr},
        {"both empty: no password", "", "", nullptr},
        {"the boxes stop at 16 characters", "0123456789abcdefXYZ", "0123456789abcdefXY", nullptr},
        {"different", "secret", "secreT", "GI_AppInd_Opt_ClonePwd_OutofRange"},
        {"only spaces", "   ", "   ", "GI_AppInd_Opt_ClonePwd_OutofRange"},
        {"a letter the image cannot hold", "caf\u00e9", "caf\u00e9", "GI_AppInd_Opt_ClonePwd_OutofRange"},
        {"a check value the cable cannot carry", "VVV", "VVV", "GI_AppInd_Opt_ClonePwd_Unsendable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        // Both boxes start with the current password, shown in plain text.
        cuiReadWritePasswordDialog dialog(nullptr, "current");
        EXPECT_EQ(dialog.Entry()->text(), "current");
        EXPECT_EQ(dialog.Confirmation()->text(), "current");
        EXPECT_EQ(dialog.Entry()->echoMode(), QLineEdit::Normal);
        dialog.show();
        QApplication::processEvents();
        // Confirmation is filled before Entry, so focus ends in Entry, where Return is then
        // pressed.
        for (QLineEdit* box : {dialog.Confirmation(), dialog.Entry()}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            // Characters past ASCII are typed as key events with their text.
            for (const QChar ch : box == dialog.Entry() ? c.entry : c.confirmation)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QTest::keyClick(dialog.Entry(), Qt::Key_Return);
        if (c.problem) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, Body(c.problem));
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            // After a refusal the focus goes back to the first box for another try.
            EXPECT_TRUE(dialog.Entry()->hasFocus());
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            // The first box is cut to 16 characters. In the third case the 19- and 18-character
            // entries both become "0123456789abcdef" and so agree.
            EXPECT_EQ(dialog.Password(), c.entry.left(16).toStdString());
        }
    }
}

TEST_F(CloneDialogsTest, ThePasswordServiceAnswersTheConfirmedPasswordOrNothing)
{
    DialogPasswords passwords(nullptr);
    // AskReadWritePassword runs the dialog modally and does not return until it ends. The answer
    // is therefore queued on a zero-delay timer that fires inside the modal loop and finds the
    // dialog as the active modal widget.
    const auto answerWith = [](const char* button) {
        QTimer::singleShot(0, [button] {
            auto* dialog = qobject_cast<cuiReadWritePasswordDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Clicks each button whose text matches. OK returns the preset "kept"; Cancel returns
            // nothing.
            for (auto* pushed : dialog->findChildren<QPushButton*>())
                if (pushed->text() == button)
                    QTest::mouseClick(pushed, Qt::LeftButton);
        });
    };
    answerWith("OK");
    EXPECT_EQ(passwords.AskReadWritePassword("kept"), std::optional<std::string>("kept"));
    answerWith("Cancel");
    EXPECT_EQ(passwords.AskReadWritePassword("kept"), std::nullopt);
}

} // namespace

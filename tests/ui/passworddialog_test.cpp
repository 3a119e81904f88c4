// The read/write password dialog driven by keys and clicks: what it starts with, its limit, and
// which answers it accepts.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/Globals.h"
#include "overlay/cmcGTex.h"
#include "sheets/ui/ReadWritePasswordDialog.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"
#include "support/ui/WidgetTest.h"

namespace {

// Each test gets a language scope whose store gives the expected title and message texts, a
// capture of shown messages, and an owner widget that parents the dialogs.
class PasswordDialogTest : public WidgetTest {
protected:
    // Selects everything, deletes it, then types the text key by key, so the box's own limit
    // applies as it does for a user; an empty text leaves the box empty.
    static void Retype(QLineEdit& box, const char* text)
    {
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClicks(&box, text);
    }

    ScopedLanguage language;
    MessageCapture messages;
    QWidget owner;
};

// Twenty characters are typed into a box that starts with "current"; only the first sixteen,
// "0123456789ABCDEF", remain.
TEST_F(PasswordDialogTest, BothBoxesStartWithTheCurrentPasswordAndTakeSixteenCharacters)
{
    ReadWritePasswordDialog dialog(&owner, "current");
    EXPECT_EQ(dialog.windowTitle().toStdString(), language.store().Line("GI_AppInd_Opt_RdWrPwd_Caption", 0));
    EXPECT_EQ(dialog.Entry().text(), "current");
    EXPECT_EQ(dialog.Confirmation().text(), "current");
    EXPECT_EQ(dialog.Entry().echoMode(), QLineEdit::Normal);
    dialog.show();
    Retype(dialog.Entry(), "0123456789ABCDEFGHIJ");
    EXPECT_EQ(dialog.Entry().text(), "0123456789ABCDEF");
}

// The two entries differ only in the case of their last letter, so OK must compare them case by
// case: one message, the dialog stays open and its result is still Rejected.
TEST_F(PasswordDialogTest, OkAcceptsOnlyTwoEqualStorableEntries)
{
    ReadWritePasswordDialog dialog(&owner, "");
    dialog.show();
    Retype(dialog.Entry(), "secret");
    Retype(dialog.Confirmation(), "secreT");
    QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, language.store().Body("GI_AppInd_Opt_ClonePwd_OutofRange"));
    EXPECT_TRUE(dialog.isVisible()) << "the user stays in the dialog";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    Retype(dialog.Confirmation(), "secret");
    // Return in the confirmation box accepts as OK does, and no second message is shown.
    QTest::keyClick(&dialog.Confirmation(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Password(), "secret");
    EXPECT_EQ(messages.shown.size(), 1u);
}

// AskReadWritePassword runs the dialog modally, so each answer is queued on a zero-delay timer
// before the call; it fires inside the dialog's loop, empties both boxes and clicks OK or Cancel.
TEST_F(PasswordDialogTest, TheServiceReturnsTheConfirmedPasswordOrNothingOnCancel)
{
    DialogPasswords passwords(&owner);
    auto answer = [](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* typed = static_cast<ReadWritePasswordDialog*>(dialog);
            Retype(typed->Entry(), "");
            Retype(typed->Confirmation(), "");
            QTest::mouseClick(ok ? &typed->OkButton() : &typed->CancelButton(), Qt::LeftButton);
        });
    };
    answer(true);
    // Two emptied, matching boxes confirmed give an empty string, not nothing; only Cancel gives
    // nullopt.
    EXPECT_EQ(passwords.AskReadWritePassword("old"), std::optional<std::string>("")) << "both emptied: none";
    answer(false);
    EXPECT_EQ(passwords.AskReadWritePassword("old"), std::nullopt);
}

} // namespace

// File commands through the program's main window: shortcuts and menu items typed as a user
// types them, the file dialogs answered by the test, the question about unsaved changes answered
// through the recorded message boxes.
#include <gtest/gtest.h>

#include <QTest>
#include <fstream>
#include <iterator>

#include "base/MessageBox.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ui/cuiSheet.h"
#include "support/TestOverlay.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

// The page Edit always writes into; the column and row below address the cell on that page whose
// change marks the document modified.
constexpr char BankPage[] = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";
constexpr int RxFrequencyCol = 2;
constexpr int FirstChannelRow = 1;

// Reads in binary mode so comparisons are byte for byte; a file that cannot be opened yields an
// empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MainFiles : public WidgetTest {
protected:
    // Each test starts with the program already running, so the helpers can drive the window and
    // the document from the first line.
    MainFiles() { program.Start(); }

    // Channel 1 gets a frequency: the document has unsaved changes.
    void Edit(const QString& frequency = "247.5")
    {
        program.shell->ShowSheet(BankPage);
        program.EditCell(RxFrequencyCol, FirstChannelRow, frequency);
        // An ASSERT inside a helper returns only from Edit, not from the test, so a failure here
        // is reported and the test goes on.
        ASSERT_TRUE(program.main->Modified());
    }

    std::string Title() { return program.window->windowTitle().toStdString(); }
    // Joins the test's home folder and the name; the dialogs, the title and the recent list are
    // checked against these paths.
    std::string Path(const std::string& name) { return program.home / name; }
    // Copies the document's current contents, so a test can keep a snapshot and compare it after
    // later commands.
    std::vector<uint8_t> Image() const
    {
        const cmcEeprom& image = program.main->Document().current;
        return {image.Data(), image.Data() + image.Size()};
    }
    // The answer is queued before the menu item is chosen, because the dialog takes its answer
    // when it opens; the full path is returned so the caller can read the written file back.
    std::string SaveAs(const std::string& name)
    {
        program.dialogs.answers.push_back(Path(name));
        EXPECT_TRUE(program.Choose("File", "Save as..."));
        return Path(name);
    }
    // Answers are taken in the order the dialogs appear. The Open dialog takes this one, so a test
    // that needs a later Save As to succeed queues that name after calling this.
    void Open(const std::string& path)
    {
        program.dialogs.answers.push_back(path);
        program.Type(QKeySequence("Ctrl+O"));
    }
    // A static empty record stands in when nothing was shown, so checks on text and flags fail
    // with a readable value instead of calling back() on an empty list.
    const MessageCapture::Shown& LastMessage()
    {
        static const MessageCapture::Shown none{};
        return program.messages.shown.empty() ? none : program.messages.shown.back();
    }
    // The expected text comes from the loaded overlay rather than fixed English.
    std::string Line(const std::string& key) { return program.lang.Line(key, 0); }

    // A new instance for each test, so the document, the dialog queue and the message record all
    // start empty.
    ProgramWindow program;
};

TEST_F(MainFiles, SaveOfAnUntitledDocumentAsksForANameAndTheFileRoundTripsByteForByte)
{
    program.Type(QKeySequence("Ctrl+N")); // nothing to lose: no question
    EXPECT_TRUE(program.messages.shown.empty());
    Edit();
    EXPECT_EQ(Title(), "Untitled[*] - RT5064N Radio Programmer");

    // The document is untitled, so Ctrl+S must open a save dialog, which takes this queued name.
    program.dialogs.answers.push_back(Path("first.icf"));
    program.Type(QKeySequence("Ctrl+S"));
    ASSERT_EQ(program.dialogs.asked.size(), 1u);
    EXPECT_TRUE(program.dialogs.asked[0].save) << "Save of an untitled document is Save As";
    EXPECT_EQ(program.dialogs.asked[0].request.fileName, "Untitled");
    EXPECT_FALSE(program.main->Modified());
    EXPECT_EQ(program.main->FileName(), Path("first.icf"));
    EXPECT_EQ(Title(), "first.icf[*] - RT5064N Radio Programmer");
    // A successful save moves the current directory setting to the folder the file was written to.
    EXPECT_EQ(program.settings.currentDirectory, program.home.Path());

    // Save of a named document asks nothing.
    Edit("246");
    program.Type(QKeySequence("Ctrl+S"));
    EXPECT_EQ(program.dialogs.asked.size(), 1u);
    EXPECT_FALSE(program.main->Modified());
    // Snapshot of the saved contents, compared after a New and after the copy is reopened.
    const std::vector<uint8_t> saved = Image();

    // Save As of a saved document writes the same bytes under a new name; its dialog proposes the
    // current file's name and folder.
    const std::string second = SaveAs("second.icf");
    ASSERT_EQ(program.dialogs.asked.size(), 2u);
    EXPECT_EQ(program.dialogs.asked[1].request.fileName, "first.icf");
    EXPECT_EQ(program.dialogs.asked[1].request.folder, program.home.Path());
    EXPECT_EQ(ReadBytes(second), ReadBytes(Path("first.icf")));

    program.Type(QKeySequence("Ctrl+N"));
    // New replaces the contents, so the equality after Open below shows the file was read back
    // rather than left in memory.
    EXPECT_NE(Image(), saved);
    Open(second);
    EXPECT_EQ(Image(), saved);
    EXPECT_EQ(Title(), "second.icf[*] - RT5064N Radio Programmer");
    SaveAs("third.icf");
    EXPECT_EQ(ReadBytes(Path("third.icf")), ReadBytes(second));
    // The second New follows a Save As, so it had nothing to lose and asked nothing either.
    EXPECT_TRUE(program.messages.shown.empty());
}

// What each answer to the question about unsaved changes does when another file is opened.
TEST_F(MainFiles, OpeningAnotherFileWithChangesHonoursEachAnswer)
{
    const std::string other = BuiltDataPath("RT5064N_Pmr.icf");
    // Each row gives the answer queued for the question, whether the other file then opens, and
    // whether own.icf changes on disk first.
    struct Case {
        const char* name;
        int answer;
        bool opened;
        bool savedFirst;
    } cases[] = {
        {"Cancel keeps the document", mb::IdCancel, false, false},
        {"No drops the changes", mb::IdNo, true, false},
        {"Yes saves under the document's own name, then opens", mb::IdYes, true, true},
    };
    // Gives the document a name, so the question names own.icf and Yes saves without a dialog.
    const std::string own = SaveAs("own.icf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A Cancel case leaves the document modified; clearing that flag lets the Open of own.icf
        // below go through without a question and without using up a queued answer.
        program.main->MarkSaved(); // what the case before left goes without a question
        Open(own);
        Edit();
        program.messages.shown.clear();
        const std::vector<uint8_t> edited = Image();
        const std::string before = ReadBytes(own);
        // The dialog count before the Open, so any Save As that an answer started would show up as
        // an extra dialog.
        const size_t dialogs = program.dialogs.asked.size();

        program.messages.QueueAnswer(c.answer);
        Open(other);
        ASSERT_EQ(program.messages.shown.size(), 1u);
        EXPECT_EQ(LastMessage().text, "Save the changes to own.icf?");
        EXPECT_EQ(LastMessage().flags, mb::YesNoCancel | mb::IconExclamation);
        EXPECT_EQ(program.dialogs.asked.size(), dialogs + 1) << "only the Open dialog";
        EXPECT_EQ(program.main->FileName(), c.opened ? other : own);
        EXPECT_EQ(program.main->Modified(), !c.opened);
        // Model type 1 is what the other file loads as; while own.icf stays open it remains 0.
        EXPECT_EQ(program.main->ModelType(), c.opened ? 1 : 0);
        // No earlier case writes own.icf, so in the Yes case the edited frequency makes its bytes
        // differ.
        EXPECT_EQ(ReadBytes(own) != before, c.savedFirst);
        if (!c.opened) {
            EXPECT_EQ(Image(), edited);
        }
    }
}

// Reopening the file being edited: Yes leads to Save As, never to saving over the file that
// is about to be read back.
TEST_F(MainFiles, ReopeningTheOpenFileWithChangesAsksToSaveUnderAnotherName)
{
    const std::string own = SaveAs("own.icf");
    const std::string before = ReadBytes(own);
    Edit();

    program.messages.QueueAnswer(mb::IdYes);
    Open(own); // the Save As dialog that follows is cancelled
    EXPECT_EQ(LastMessage().text, Line("GI_Mess_Confirm_WriteAnother"));
    // Three dialogs: the first Save As, the Open dialog, and the save dialog that the Yes answer
    // led to.
    ASSERT_EQ(program.dialogs.asked.size(), 3u);
    EXPECT_TRUE(program.dialogs.asked[2].save);
    EXPECT_TRUE(program.main->Modified()) << "a cancelled Save As cancels the opening";
    EXPECT_EQ(ReadBytes(own), before);

    const std::string copy = Path("copy.icf");
    // This time the Open dialog takes own.icf and the following Save As takes copy.icf, in queue
    // order.
    program.dialogs.answers.push_back(own);
    program.dialogs.answers.push_back(copy);
    program.messages.QueueAnswer(mb::IdYes);
    // Typed directly, because Open would add a third answer behind the two queued above.
    program.Type(QKeySequence("Ctrl+O"));
    EXPECT_EQ(ReadBytes(own), before);
    EXPECT_NE(ReadBytes(copy), before) << "the changes went to the other name";
    // With the changes saved under the other name, own.icf is read back unmodified and becomes the
    // document again.
    EXPECT_EQ(program.main->FileName(), own);
    EXPECT_FALSE(program.main->Modified());

    // The same path in other letters is the same file; an untitled document is "Untitled"
    // in the default folder.
    program.Type(QKeySequence("Ctrl+N"));
    Edit();
    program.messages.QueueAnswer(mb::IdCancel);
    // UNTITLED in capitals in the home folder matches the untitled document's name and folder, so
    // the question asked when reopening the open file appears; Cancel ends it.
    Open(program.home / "UNTITLED");
    EXPECT_EQ(LastMessage().text, Line("GI_Mess_Confirm_WriteAnother"));
}

TEST_F(MainFiles, NewWithChangesAsksAndCancelKeepsTheDocument)
{
    Edit();
    const std::vector<uint8_t> edited = Image();
    // Cancel to New leaves the edited contents in place.
    program.messages.QueueAnswer(mb::IdCancel);
    program.Type(QKeySequence("Ctrl+N"));
    EXPECT_EQ(LastMessage().text, "Save the changes to Untitled?");
    EXPECT_EQ(Image(), edited);

    program.messages.QueueAnswer(mb::IdNo);
    program.Type(QKeySequence("Ctrl+N"));
    EXPECT_FALSE(program.main->Modified());
    EXPECT_NE(Image(), edited);
}

TEST_F(MainFiles, ClosingTheWindowWithChangesAsksAndCancelKeepsItOpen)
{
    Edit();
    program.messages.QueueAnswer(mb::IdCancel);
    // close() returns false because Cancel refuses the close event; the window stays visible and
    // modified.
    EXPECT_FALSE(program.window->close());
    EXPECT_EQ(LastMessage().text, "Save the changes to Untitled?");
    EXPECT_TRUE(program.window->isVisible());
    EXPECT_TRUE(program.main->Modified());

    program.messages.QueueAnswer(mb::IdNo);
    EXPECT_TRUE(program.window->close());
    EXPECT_FALSE(program.window->isVisible());
}

TEST_F(MainFiles, RecentListGrowsReordersAndOpensFromTheMenu)
{
    // Each Save As puts its path at the front of the recent list, so c.icf ends up first and a.icf
    // third.
    const std::string a = SaveAs("a.icf");
    const std::string b = SaveAs("b.icf");
    const std::string c = SaveAs("c.icf");
    EXPECT_EQ(program.settings.recent.Path(0), c);
    EXPECT_EQ(program.settings.recent.Path(2), a);
    EXPECT_EQ(program.settings.recent.Count(), 3);

    // Menu entries are numbered from 1. Choosing a.icf moves it to the front, and the count stays
    // 3 because the path was already in the list.
    EXPECT_TRUE(program.Choose("File", "3 a.icf")) << "shown by name in the default folder";
    EXPECT_EQ(program.main->FileName(), a);
    EXPECT_EQ(program.settings.recent.Path(0), a);
    EXPECT_EQ(program.settings.recent.Path(1), c);
    EXPECT_EQ(program.settings.recent.Count(), 3);

    // An entry outside the default folder shows its whole path.
    const std::string other = BuiltDataPath("RT5064N_Lmr.icf");
    Open(other);
    // The other file now takes the front, so a.icf is the second entry, named by its whole path.
    EXPECT_TRUE(program.Choose("File", ("2 " + a).c_str()));
    EXPECT_EQ(program.main->FileName(), a);
    EXPECT_TRUE(program.messages.shown.empty());
}

// File names are the file system's bytes (UTF-8 here), not overlay text in the code page.
TEST_F(MainFiles, ANonAsciiFileNameShowsAsItIsInTheTitleTheRecentListAndTheQuestion)
{
    // Characters outside ASCII, held as UTF-8 bytes in the source and passed unchanged as the file
    // name.
    const std::string name = "Übung ä €.icf";
    const QString shown = QString::fromUtf8(name);
    const std::string path = SaveAs(name);
    ASSERT_EQ(program.main->FileName(), path);
    EXPECT_TRUE(program.window->windowTitle().startsWith(shown + "[*]")) << Title();
    EXPECT_EQ(program.settings.recent.Path(0), path);

    Edit();
    program.messages.QueueAnswer(mb::IdCancel);
    program.Type(QKeySequence("Ctrl+N"));
    ASSERT_EQ(program.messages.shown.size(), 1u);
    // The question's text is in the code page, so it is converted before the name is searched for;
    // the check passes only if the name survives that conversion.
    EXPECT_TRUE(FromCp1252(LastMessage().text).contains(shown)) << LastMessage().text;

    // Answers the question that opening from the recent list raises; dropping the edit lets the
    // file open unmodified.
    program.messages.QueueAnswer(mb::IdNo);
    EXPECT_TRUE(program.Choose("File", "1 " + shown)) << "the recent list names the file as it is";
    EXPECT_EQ(program.main->FileName(), path);
    EXPECT_FALSE(program.main->Modified());
}

// A refused file leaves the document as it was, with the file error naming the reason.
TEST_F(MainFiles, ARefusedFileShowsTheFileErrorAndKeepsTheDocument)
{
    // text is written to the file before opening; an empty text writes nothing, so the open fails
    // because there is no file, not because of its format.
    struct Case {
        const char* name;
        std::string text;
        const char* key;
    } cases[] = {
        {"malformed", "this is not a clone file\n", "GI_Mess_FileErr_Format"},
        {"missing", "", "GI_Mess_FileErr_FileOpen"},
    };
    const std::string own = Path("own.icf");
    // The first Ctrl+S on the untitled document opens a dialog, which names it own.icf; the file
    // name and the front of the recent list are then checked to stay as they are.
    program.dialogs.answers.push_back(own);
    program.Type(QKeySequence("Ctrl+S"));
    Edit();
    const std::vector<uint8_t> edited = Image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(std::string(c.name) + ".icf");
        if (!c.text.empty())
            std::ofstream(path) << c.text;
        program.messages.shown.clear();
        program.messages.QueueAnswer(mb::IdNo); // drop the changes
        Open(path);
        // Two messages: the question about unsaved changes, then the file error.
        ASSERT_EQ(program.messages.shown.size(), 2u);
        EXPECT_EQ(LastMessage().text, Line("GI_Mess_FileErr_Headline") + "\n\n" + Line(c.key));
        // Even though No dropped the changes, the refused file leaves the edited contents in
        // place.
        EXPECT_EQ(Image(), edited);
        EXPECT_EQ(program.main->FileName(), own);
        EXPECT_EQ(program.settings.recent.Path(0), own);
        // Showing the page again can take several turns of the event loop, hence the wait.
        EXPECT_TRUE(program.WaitUntil([&] { return program.shell->Sheet() != nullptr; }))
            << "the page comes back";
    }
}

} // namespace


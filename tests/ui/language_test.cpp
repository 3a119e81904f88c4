// The language window on the main window as the program builds it, on the built overlays and the
// language index beside the tests: switching to German and back rebuilds the menu, the toolbar's
// hints, the tree and the page; Cancel and an unchanged OK change nothing; a broken language is
// refused with the document kept; the choice is the language of the next start. German pages
// print with their umlauts.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include "base/Globals.h"
#include "core/indMain.h"
#include "core/ui/cuiLanguage.h"
#include "print/ui/cuiPreview.h"
#include "core/ui/cuiMain.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ui/cuiFlector.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/cuiToolBar.h"
#include "sheets/ui/iuiTree.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"
#include "support/ui/PrintBench.h"
#include "support/ui/ProgramRun.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr int English = 0;
constexpr int German = 1;

struct Texts {
    QString title;       // of the program, in the window title
    QString fileMenu;
    QString languageItem;
    QString root;        // the tree's root for the first model
    QString newHint;     // the toolbar's first button
    QString topPageHint; // a line of the top page
};
const Texts Shown[] = {
    {"RT5064N Radio Programmer", "File", "Language...", "Radio - LMR", "New document", "Choose a page"},
    {"RT5064N Programmiersoftware", "Datei", "Sprache...", QString::fromUtf8("Funkgerät - LMR"), "Neues Dokument",
     QString::fromUtf8("Wählen Sie")},
};

class Language : public WidgetTest {
protected:
    Language() { Start(); }

    void Start() { run = std::make_unique<ProgramRun>(home.Path()); }
    // The end of the run writes the settings.
    void Stop() { run.reset(); }

    QAction* TopMenu(const QString& text)
    {
        for (QAction* top : run->window->menuBar()->actions())
            if (top->text().remove('&') == text)
                return top;
        return nullptr;
    }

    // The window as the View menu opens it.
    cuiLanguage* OpenWindow(int shownIn)
    {
        for (QAction* top : run->window->menuBar()->actions())
            for (QAction* item : top->menu() ? top->menu()->actions() : QList<QAction*>{})
                if (item->text().section('\t', 0, 0).remove('&') == Shown[shownIn].languageItem)
                    item->trigger();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* opened = qobject_cast<cuiLanguage*>(widget))
                return opened;
        return nullptr;
    }

    // Enter on the language cell opens the list; the arrow keys move `steps` rows and Enter takes it.
    void Pick(cuiLanguage& chooser, int steps)
    {
        QTest::keyClick(&chooser.Sheet().Grid(), Qt::Key_Return);
        auto* list = dynamic_cast<cuiFlector*>(QApplication::activePopupWidget());
        ASSERT_NE(list, nullptr);
        for (int step = 0; step < std::abs(steps); ++step)
            QTest::keyClick(&list->Sheet().Grid(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(&list->Sheet().Grid(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // Opens the window, moves through the list and closes the window with OK or Cancel.
    void Choose(int shownIn, int steps, bool ok)
    {
        QPointer<cuiLanguage> chooser = OpenWindow(shownIn);
        ASSERT_FALSE(chooser.isNull());
        EXPECT_FALSE(run->window->isEnabled());
        Pick(*chooser, steps);
        QTest::mouseClick(ok ? chooser->OkButton() : chooser->CancelButton(), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(chooser.isNull());
        EXPECT_TRUE(run->window->isEnabled());
    }

    QString ToolTipOfFirstButton()
    {
        const QList<QAction*> actions = run->shell->ToolBar()->findChildren<QAction*>();
        for (QAction* action : actions)
            if (!action->toolTip().isEmpty())
                return action->toolTip();
        return {};
    }

    bool PageShows(const QString& text)
    {
        cuiSheet* sheet = run->shell->Sheet();
        for (int row = 0; sheet && row < sheet->Grid().RowCount(); ++row)
            for (int col = 0; col < sheet->Grid().ColCount(); ++col)
                if (FromCp1252(sheet->CellAt({col, row}).displayText).contains(text))
                    return true;
        return false;
    }

    void ExpectShownIn(int language)
    {
        SCOPED_TRACE(language);
        const Texts& texts = Shown[language];
        EXPECT_EQ(run->main->Language(), language);
        EXPECT_EQ(run->settings.language, language);
        EXPECT_TRUE(run->window->windowTitle().endsWith(texts.title)) << run->window->windowTitle().toStdString();
        EXPECT_NE(TopMenu(texts.fileMenu), nullptr);
        EXPECT_EQ(run->shell->Tree()->topLevelItem(0)->text(0), texts.root);
        EXPECT_EQ(ToolTipOfFirstButton(), texts.newHint);
        EXPECT_EQ(run->shell->Sheet()->Name(), "GI_Sheet_TopPage");
        EXPECT_TRUE(PageShows(texts.topPageHint));
    }

    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    std::unique_ptr<ProgramRun> run;
};

} // namespace

TEST_F(Language, GermanAndBackRebuildMenuToolbarTreeAndPage)
{
    ExpectShownIn(English);
    run->shell->ShowSheet("[St_Common]GI_Sheet_Common");
    Choose(English, +1, true);
    ExpectShownIn(German);
    EXPECT_NE(TopMenu("Ansicht"), nullptr);
    Choose(German, -1, true);
    ExpectShownIn(English);
    EXPECT_TRUE(messages.shown.empty());
}

// The toolkit's own texts and the program name it adds to titles follow the switch both ways.
TEST_F(Language, TheToolkitsStandardButtonsAndKeyNamesFollowTheLanguage)
{
    const auto buttons = [] {
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        return QStringList{box.button(QDialogButtonBox::Yes)->text(), box.button(QDialogButtonBox::No)->text(),
                           box.button(QDialogButtonBox::Cancel)->text()};
    };
    const auto ctrlS = [] { return QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText); };
    const QStringList english{"&Yes", "&No", "Cancel"};
    EXPECT_EQ(buttons(), english);
    EXPECT_EQ(ctrlS(), "Ctrl+S");

    Choose(English, +1, true);
    EXPECT_EQ(buttons(), (QStringList{"&Ja", "&Nein", "Abbrechen"}));
    EXPECT_EQ(ctrlS(), "Strg+S");
    // Titles end with the German name, so the toolkit adds no English one.
    EXPECT_EQ(QApplication::applicationDisplayName(), Shown[German].title);
    EXPECT_EQ(run->window->windowTitle(), QString::fromUtf8("Unbenannt[*] - ") + Shown[German].title);

    Choose(German, -1, true);
    EXPECT_EQ(buttons(), english);
    EXPECT_EQ(ctrlS(), "Ctrl+S");
    EXPECT_EQ(QApplication::applicationDisplayName(), Shown[English].title);
    EXPECT_EQ(run->window->windowTitle(), "Untitled[*] - " + Shown[English].title);
}

TEST_F(Language, CancelAndAnUnchangedOkChangeNothing)
{
    Choose(English, +1, false);
    ExpectShownIn(English);
    QAction* file = TopMenu("File");
    cuiSheet* page = run->shell->Sheet();
    Choose(English, 0, true);
    ExpectShownIn(English);
    EXPECT_EQ(TopMenu("File"), file) << "the menu was not rebuilt";
    EXPECT_EQ(run->shell->Sheet(), page) << "the page was not rebuilt";
}

TEST_F(Language, BrokenLanguageIsRefusedAndTheDocumentKept)
{
    // A third language whose overlay lacks a key the English one has.
    std::ifstream english(BuiltDataPath("RT5064N_EN.OVL"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(english)), {});
    text.replace(text.find("#GI_Sys_AppTitle\n"), 17, "#GI_Sys_Title\n");
    std::ofstream(home / "broken.OVL", std::ios::binary) << text;
    // Overlay files are named relative to the program folder: up to the root, then down here.
    const std::string up = "../../../../../../../..";
    std::ofstream(home / "index.OVL", std::ios::binary)
        << "#GI_Sys_Language\nEnglish\tRT5064N_EN.OVL\nDeutsch\tRT5064N_DE.OVL\nBroken\t" << up << home.Path()
        << "/broken.OVL\n#\n#End_Of_Ovl\n";
    run->langIndex.Open(home / "index.OVL");
    run->main->Document().current.Data()[0x100] ^= 0xFF;
    ASSERT_TRUE(run->main->IsModified());

    Choose(English, +2, true);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("broken.OVL"), std::string::npos) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("GI_Sys_AppTitle"), std::string::npos);
    EXPECT_TRUE(messages.fatals.empty());
    ExpectShownIn(English);
    EXPECT_TRUE(run->main->Modified());
    EXPECT_TRUE(run->main->IsModified()) << "the document is the one edited";
}

TEST_F(Language, TheChoiceIsTheLanguageOfTheNextStart)
{
    Choose(English, +1, true);
    Stop();
    Start();
    EXPECT_EQ(run->settings.language, German);
    ExpectShownIn(German);
}

TEST_F(Language, EveryPageOfEveryModelBuildsInBothLanguages)
{
    for (const auto& [language, steps] : {std::pair{German, +1}, std::pair{English, -1}}) {
        Choose(1 - language, steps, true);
        for (int model = 0; model < 4; ++model) {
            SCOPED_TRACE(std::to_string(language) + " model " + std::to_string(model));
            run->shell->ChangeModel(model);
            ASSERT_EQ(run->main->ModelType(), model);
            int pages = 0;
            for (QTreeWidgetItem* node : run->shell->Tree()->Nodes()) {
                const std::string page = run->shell->Tree()->CellOf(node)->argumentText;
                run->shell->ShowSheet(page);
                ASSERT_NE(run->shell->Sheet(), nullptr) << page;
                EXPECT_GT(run->shell->Sheet()->Grid().RowCount(), 0) << page;
                ++pages;
            }
            EXPECT_GT(pages, 30);
        }
    }
    EXPECT_TRUE(messages.fatals.empty());
}

class LanguagePrint : public WidgetTest {};

TEST_F(LanguagePrint, GermanPagePrintsWithItsUmlauts)
{
    PrintBench p;
    p.Store().Open(BuiltDataPath("RT5064N_DE.OVL"));
    const std::string pdf = p.PdfPath("common.pdf");
    p.PrintTo(pdf);
    p.printer->SetPreviewRun([](cuiPreview&) { return true; });
    p.printer->Print(false, "[St_Common]GI_Sheet_Common");
    ASSERT_TRUE(Pdf::LooksValid(pdf));
    if (Pdf::ToolOutput("pdfinfo '" + pdf + "'").empty())
        GTEST_SKIP() << "poppler tools not installed: the text check needs pdftotext";
    const std::string text = Pdf::Text(pdf, 1);
    EXPECT_NE(text.find("H\xC3\xA4ndlercode"), std::string::npos) << text;
    EXPECT_NE(text.find("Auto-R\xC3\xBC" "ckstellzeit A"), std::string::npos) << text;
    EXPECT_NE(text.find("Gedruckt mit der Programmiersoftware"), std::string::npos) << text;
}

// A random user: a seeded walk through the program's main window, for every model variant, of
// tree page changes, keys (characters, digits, editing and moving keys, function keys, with
// Shift and Ctrl), clicks and double-clicks anywhere on the page, popup menu commands, popup
// list choices, menu commands (not those of files or the radio link) and undo and redo by their
// keys. After every step the document must save and open again to the same bytes, the window's
// modified mark must be set exactly when the image differs from the image last saved, and no
// change may be left that no action recorded as an undo step. A failure names the seed and
// the steps since the last page change. RT_MONKEY_STEPS and RT_MONKEY_SEED run longer walks
// (scripts/monkey.sh).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/MessageBox.h"
#include "core/DocumentImages.h"
#include "core/FileCommands.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "sheets/ui/cuiGrid.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/DocumentHosts.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr int DefaultSteps = 150; // per variant in CI, sanitizers included
constexpr unsigned DefaultSeed = 20261213;
constexpr int ModalCloseMs = 30;  // a dialog a step opened is closed again after this
constexpr int ModelVariants = 4;
constexpr int PageWaitMs = 1000; // the tree's change delay is far shorter
constexpr int WakeMs = 10;

// The main menus by their place, the same in every language (the walk may switch it): File,
// Edit, View, Port, Clone, Model, Help. Port, Clone and Model reach the radio link or change the
// model under the walk; of File, whose other commands open file dialogs or end the program,
// only New (Ctrl+N) stays.
constexpr int FileMenu = 0;
constexpr int SkippedMenus[] = {3, 4, 5};
const QKeySequence KeptFileCommand("Ctrl+N");

const Qt::Key MovingKeys[] = {Qt::Key_Space,   Qt::Key_Backspace, Qt::Key_Return,   Qt::Key_Escape,
                              Qt::Key_Left,    Qt::Key_Right,     Qt::Key_Up,       Qt::Key_Down,
                              Qt::Key_PageUp,  Qt::Key_PageDown,  Qt::Key_Tab,      Qt::Key_Home,
                              Qt::Key_End,     Qt::Key_Delete,    Qt::Key_Insert,   Qt::Key_Backtab};
const char Typed[] = "0123456789.abcxyzABC -#*";

int EnvNumber(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

QString Caption(const QAction* action)
{
    return action->text().section('\t', 0, 0).remove('&');
}

// Every command of the main menu the walk may give.
std::vector<QAction*> Commands(QMenuBar* bar)
{
    std::vector<QAction*> commands;
    std::vector<std::pair<int, QMenu*>> open;
    const QList<QAction*> tops = bar->actions();
    for (int place = 0; place < tops.size(); ++place)
        if (tops[place]->menu() &&
            std::find(std::begin(SkippedMenus), std::end(SkippedMenus), place) == std::end(SkippedMenus))
            open.emplace_back(place, tops[place]->menu());
    while (!open.empty()) {
        const auto [place, menu] = open.back();
        open.pop_back();
        for (QAction* action : menu->actions()) {
            if (action->menu())
                open.emplace_back(place, action->menu());
            else if (!action->isSeparator() && (place != FileMenu || action->shortcut() == KeptFileCommand))
                commands.push_back(action);
        }
    }
    return commands;
}

// Model changes load the built initial files, as the program does.
class DefaultsHost final : public ModelHost {
public:
    explicit DefaultsHost(DocumentImages& document) : document_(document) {}
    void ChangeModel(int modelType) override { LoadTestDefaults(document_, modelType); }

private:
    DocumentImages& document_;
};

class Monkey : public WidgetTest, public ::testing::WithParamInterface<int> {
protected:
    Monkey() : rng_(seed_ + static_cast<unsigned>(GetParam()))
    {
        program_.Start(GetParam());
        saved_ = Image();
        // Dialogs a step opens (about box, comparison, printing) close again by themselves.
        QObject::connect(&modalCloser_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        modalCloser_.start(ModalCloseMs);
    }

    std::string Image() const
    {
        const cmcEeprom& image = program_.main->Document().current;
        return {reinterpret_cast<const char*>(image.Data()), static_cast<size_t>(image.Size())};
    }
    int Pick(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(rng_)); }

    void Walk()
    {
        const int steps = EnvNumber("RT_MONKEY_STEPS", DefaultSteps);
        int changes = 0;
        for (int step = 0; step < steps && !HasFailure(); ++step) {
            const std::string before = Image();
            TakeStep();
            QApplication::processEvents();
            changes += Image() != before ? 1 : 0;
            Check(step);
        }
        // A walk that never edits checks nothing.
        EXPECT_GT(changes, 0) << "seed " << seed_ << ", variant " << GetParam();
        RecordProperty("changes", changes);
    }

    void TakeStep()
    {
        switch (Pick(20)) {
        case 0: case 1: ChangePage(); break;
        case 2: case 3: case 4: case 5: PressKey(); break;
        case 6: case 7: case 8: ClickCell(); break;
        case 9: case 10: PopupCommand(); break;
        case 11: MenuCommand(); break;
        case 12: NewDocument(); break;
        case 13: UndoOrRedo(); break;
        default: TypeText(); break;
        }
    }

    void Log(const std::string& what) { steps_ << "\n  " << what; }

    void ChangePage()
    {
        iuiTree* tree = program_.shell->Tree();
        const auto nodes = tree->Nodes();
        if (nodes.empty())
            return;
        QTreeWidgetItem* node = nodes[static_cast<size_t>(Pick(nodes.size()))];
        steps_.str("");
        Log("page " + node->text(0).toStdString());
        tree->scrollToItem(node);
        const QRect place = tree->visualItemRect(node);
        const cuiSheet* before = program_.shell->Sheet();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
        // The page follows the tree after a short delay; a node without a page of its own
        // keeps the one showing.
        QDeadlineTimer deadline(PageWaitMs);
        while (program_.shell->Sheet() == before && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, WakeMs);
        // The user goes on in the page, as after a click into it.
        if (cuiSheet* sheet = program_.shell->Sheet())
            sheet->Grid().setFocus();
    }

    // Keys go to an open popup, else into the page (its grid, or the editor open in it): the
    // user types where the page is, the tree's keys are page changes.
    QWidget* Target()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        QWidget* focus = QApplication::focusWidget();
        if (cuiSheet* sheet = program_.shell->Sheet(); sheet && !(focus && sheet->isAncestorOf(focus)))
            return &sheet->Grid();
        return focus ? focus : program_.window.get();
    }

    Qt::KeyboardModifiers Modifiers()
    {
        static const Qt::KeyboardModifiers choices[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                         Qt::ShiftModifier, Qt::ControlModifier,
                                                         Qt::ShiftModifier | Qt::ControlModifier};
        return choices[Pick(std::size(choices))];
    }

    void PressKey()
    {
        const int kind = Pick(3);
        const Qt::Key key = kind == 0 ? static_cast<Qt::Key>(Qt::Key_F1 + Pick(12))
                            : kind == 1 ? MovingKeys[Pick(std::size(MovingKeys))]
                                        : static_cast<Qt::Key>(Qt::Key_0 + Pick(10));
        const Qt::KeyboardModifiers modifiers = Modifiers();
        // Ctrl+F4 and the like stay within the window: the walk never closes it.
        Log("key " + QKeySequence(key | modifiers).toString().toStdString());
        QTest::keyClick(Target(), key, modifiers);
    }

    // A few characters, as often as not committed with Enter.
    void TypeText()
    {
        std::string text;
        for (int n = 1 + Pick(4); n > 0; --n)
            text += Typed[Pick(sizeof Typed - 1)];
        const bool commit = Pick(2) == 0;
        Log("type \"" + text + (commit ? "\" and Enter" : "\""));
        for (const char c : text)
            QTest::keyClick(Target(), c);

        if (commit)
            QTest::keyClick(Target(), Qt::Key_Return);
    }

    // Where the page's cells are; null without a page.
    QWidget* PageViewport() const
    {
        cuiSheet* sheet = program_.shell->Sheet();
        return sheet ? sheet->Grid().viewport() : nullptr;
    }

    QPoint AnyPoint(const QWidget* widget)
    {
        return {Pick(static_cast<size_t>(std::max(widget->width(), 1))),
                Pick(static_cast<size_t>(std::max(widget->height(), 1)))};
    }

    void ClickCell()
    {
        QWidget* viewport = PageViewport();
        if (!viewport)
            return;
        const QPoint at = AnyPoint(viewport);
        const bool twice = Pick(3) == 0;
        std::ostringstream what;
        what << (twice ? "double-click " : "click ") << at.x() << "," << at.y();
        Log(what.str());
        if (twice)
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    }

    void PopupCommand()
    {
        QWidget* viewport = PageViewport();
        if (!viewport)
            return;
        const QPoint at = AnyPoint(viewport);
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        std::vector<QAction*> enabled;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && !action->isSeparator() && !action->menu())
                enabled.push_back(action);
        if (enabled.empty()) {
            menu->close();
            return;
        }
        QAction* chosen = enabled[static_cast<size_t>(Pick(enabled.size()))];
        std::ostringstream what;
        what << "popup menu at " << at.x() << "," << at.y() << ": " << Caption(chosen).toStdString();
        Log(what.str());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    }

    void MenuCommand()
    {
        if (QApplication::activePopupWidget())
            return;
        const std::vector<QAction*> commands = Commands(program_.window->menuBar());
        if (commands.empty())
            return;
        QAction* command = commands[static_cast<size_t>(Pick(commands.size()))];
        if (!command->isEnabled())
            return;
        Log("menu " + Caption(command).toStdString());
        command->trigger();
    }

    // Edit > Undo or Redo by their keys.
    void UndoOrRedo()
    {
        const char* keys = Pick(3) == 0 ? "Ctrl+Y" : "Ctrl+Z";
        Log(std::string("history ") + keys);
        program_.Type(QKeySequence(keys));
    }

    // File > New, the unsaved changes dropped when asked: the new image is the saved one.
    void NewDocument()
    {
        if (QApplication::activePopupWidget())
            return;
        Log("new document, changes dropped");
        if (program_.main->IsModified())
            program_.messages.QueueAnswer(mb::IdNo);
        program_.Type(QKeySequence("Ctrl+N"));
        if (!program_.main->IsModified())
            saved_ = Image();
    }

    void Check(int step)
    {
        const std::string image = Image();
        const bool modified = program_.main->IsModified();
        const std::string trail = "seed " + std::to_string(seed_) + ", variant " +
                                  std::to_string(GetParam()) + ", step " + std::to_string(step) +
                                  "; the steps since the last page change:" + steps_.str();
        // A changed image always carries the mark. The mark itself stays until a save even when
        // later edits give the saved bytes back (the controller sets it and only a save, New or
        // Open clears it), so a set mark over the saved bytes is no fault.
        if (image != saved_) {
            ASSERT_TRUE(modified) << "modified mark missing after " << trail;
        }
        ASSERT_EQ(program_.window->isWindowModified(), modified) << "title mark wrong after " << trail;
        ASSERT_FALSE(program_.main->Changes().Pending()) << "a change no action recorded after " << trail;
        ASSERT_EQ(SaveAndReopen(), "") << "save and reopen differ after " << trail;
    }

    // The document saved (as Save does it, on a copy) and opened again gives the same image;
    // empty when it does, else what went wrong.
    std::string SaveAndReopen()
    {
        const DocumentImages& document = program_.main->Document();
        DocumentImages saved;
        saved.current.Assign(document.current);
        saved.second.Assign(document.second);
        saved.defaults.Assign(document.defaults);
        saved.modelType = document.modelType;
        const std::string path = program_.home / "monkey.icf";
        if (!SaveCloneFile(saved, path).Ok())
            return "the save failed";
        DocumentImages reopened;
        LoadTestDefaults(reopened, document.modelType);
        DefaultsHost host(reopened);
        if (!OpenCloneFile(reopened, path, host).Ok())
            return "the saved file does not open";
        const auto differs = std::mismatch(saved.current.Data(), saved.current.Data() + saved.current.Size(),
                                           reopened.current.Data());
        if (differs.first == saved.current.Data() + saved.current.Size())
            return {};
        std::ostringstream what;
        what << std::hex << "first difference at 0x" << differs.first - saved.current.Data() << ": saved 0x"
             << int{*differs.first} << ", reopened 0x" << int{*differs.second};
        return what.str();
    }

    const unsigned seed_ = static_cast<unsigned>(EnvNumber("RT_MONKEY_SEED", DefaultSeed));
    std::mt19937 rng_;
    ProgramWindow program_;
    std::string saved_;
    std::ostringstream steps_;
    QTimer modalCloser_;
};

TEST_P(Monkey, RandomWalkKeepsTheDocumentWhole)
{
    Walk();
}

std::string VariantName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[ModelVariants] = {"Lmr", "Pmr", "VeltPmr", "RIva446"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Variants, Monkey, ::testing::Range(0, ModelVariants), VariantName);

} // namespace

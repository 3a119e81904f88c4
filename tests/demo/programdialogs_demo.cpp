// The program's main window with each of its file and clone dialogs in turn, against the test
// radio behind a pseudo-terminal (paced, so that the progress window stays a while), to look
// at: the port dialog, the clone password, the progress window, the information window, the
// two steps of a write with the preview of its changes between them, the list of backups to
// restore and the file error. Each is saved as a picture of the screen into the folder given (default: here)
// before it is answered.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <cstdio>

#include <QMessageBox>

#include "clone/ComPortSettings.h"
#include "clone/ui/CloneProgressWindow.h"
#include "core/ui/BackupListDialog.h"
#include "core/ui/WritePreviewWindow.h"
#include "core/ui/cuiClonePasswordDialog.h"
#include "core/ui/cuiPortDialog.h"
#include "core/indMain.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "platform/ui/QtMessageSink.h"
#include "sheets/ui/cuiInformation.h"
#include "support/MapComPortOverrides.h"
#include "support/PtyRadioLink.h"
#include "support/ui/ProgramWindow.h"

namespace {

constexpr int RadioPort = 1;
constexpr int SettleMs = 400; // a window paints before its picture is taken
constexpr char Password[] = "Key#7";

std::string folder = ".";

void Shot(const char* name)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(folder + "/" + name));
}

// Watches for a visible top-level window of a class; once it has settled, takes its picture
// and answers it. Timers fire inside the dialogs' own loops too, so a modal dialog is reached.
class Watcher {
public:
    Watcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(PollMs);
    }
    template <typename Window>
    void Add(const char* picture, std::function<void(QWidget*)> answer)
    {
        waiting_.push_back({[](QWidget* w) { return dynamic_cast<Window*>(w) != nullptr; }, picture, std::move(answer), 0});
    }
    bool Idle() const { return waiting_.empty(); }

private:
    static constexpr int PollMs = 50;
    struct Wait {
        std::function<bool(QWidget*)> matches;
        const char* picture;
        std::function<void(QWidget*)> answer;
        int shownMs;
    };

    void Look()
    {
        if (waiting_.empty())
            return;
        Wait& next = waiting_.front();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!next.matches(widget) || !widget->isVisible())
                continue;
            next.shownMs += PollMs;
            if (next.shownMs < SettleMs)
                return;
            const Wait done = next;
            waiting_.erase(waiting_.begin());
            Shot(done.picture);
            done.answer(widget);
            return;
        }
    }

    QTimer timer_;
    std::vector<Wait> waiting_;
};

void TypeAndEnter(QWidget*, const QString& text)
{
    QWidget* input = QApplication::focusWidget();
    QTest::keyClicks(input, text);
    QTest::keyClick(input, Qt::Key_Return);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        folder = argv[1];
    TestRadio radio;
    PtyRadioLink link(radio, true);
    link.WithRadio([](TestRadio& r) {
        cmcEeprom image;
        image.Resize(cmcEeprom::ImageSize);
        BuildInitialImage(image, 3);
        std::memcpy(r.Memory().data(), image.Data(), TestRadio::MemorySize);
        r.SetPassword(Password);
        return 0;
    });
    MapComPortOverrides overrides({{RadioPort, link.Path()}});
    SetComPortOverrides(&overrides);
    ProgramWindow program;
    QtMessageSink boxes; // real message boxes instead of recorded ones
    program.Start();
    boxes.SetOwner(program.window.get());
    cuiMain& shell = *program.shell;

    Watcher watcher;
    watcher.Add<cuiPortDialog>("port-dialog.png", [](QWidget* w) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        TypeAndEnter(w, QString::number(RadioPort));
    });
    shell.ChoosePort(0);

    watcher.Add<cuiClonePasswordDialog>("clone-password.png", [](QWidget* w) { TypeAndEnter(w, Password); });
    watcher.Add<CloneProgressWindow>("progress.png", [](QWidget*) {});
    shell.CloneRead();
    program.WaitUntil([&] { return watcher.Idle() && !program.main->Session().Manager().IsBusy(); });

    watcher.Add<cuiInformation>("information.png",
                [](QWidget* w) { QTest::keyClick(static_cast<cuiInformation*>(w)->OkButton(), Qt::Key_Return); });
    shell.CloneInfo();
    program.WaitUntil([&] { return watcher.Idle(); });

    const auto clickButton = [](QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    const auto pressEnter = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); };
    program.main->Document().current.SetByte(MemMap::TimeOutTimer, 90);
    watcher.Add<cuiClonePasswordDialog>("write-password.png", [](QWidget* w) { TypeAndEnter(w, Password); });
    watcher.Add<CloneProgressWindow>("progress-backup.png", [](QWidget*) {});
    watcher.Add<WritePreviewWindow>("write-preview.png",
                                    [&](QWidget* w) { clickButton(static_cast<WritePreviewWindow*>(w)->WriteButton()); });
    watcher.Add<CloneProgressWindow>("progress-write.png", [](QWidget*) {});
    watcher.Add<QMessageBox>("written.png", pressEnter);
    watcher.Add<QMessageBox>("verified.png", pressEnter);
    shell.CloneWrite();
    program.WaitUntil([&] { return watcher.Idle() && !program.main->Session().Manager().IsBusy(); });

    watcher.Add<BackupListDialog>("restore-list.png", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    shell.RestoreBackup();
    program.WaitUntil([&] { return watcher.Idle() && !program.main->Session().Manager().IsBusy(); });

    const std::string bad = folder + "/not-a-clone-file.icf";
    if (FILE* file = std::fopen(bad.c_str(), "w")) {
        std::fputs("this is not a clone file\n", file);
        std::fclose(file);
    }
    program.main->MarkSaved(); // the read document goes without a question
    watcher.Add<QMessageBox>("file-error.png", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    shell.OpenFile(bad);
    std::remove(bad.c_str());
    SetComPortOverrides(nullptr);
    return 0;
}

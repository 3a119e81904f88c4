// The main window's panes with all three showing (a bank page with the memory channel pane and
// the help pane wanted) and the clone dialogs beside them, to look at. Closes after a few seconds.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/MainPanes.h"
#include "core/ui/cuiClonePasswordDialog.h"
#include "core/ui/cuiPortDialog.h"
#include "sheets/ui/cuiDockPane.h"
#include "support/TestOverlay.h"

namespace {

constexpr int ShowMs = 4000;

void Fill(QWidget* host, const QString& text)
{
    auto* layout = new QVBoxLayout(host);
    layout->addWidget(new QLabel(text, host));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ScopedLanguage language;
    MainPanes panes({}, 180);
    panes.setWindowTitle("panes");
    panes.resize(760, 600);
    panes.move(0, 0);
    Fill(panes.TreeHost(), "tree");
    Fill(panes.SheetHost(), "sheet pane");
    panes.ChannelPane()->SetContent(new QLabel("memory channel pane"));
    panes.HelpPane()->SetContent(new QLabel("help pane"));
    panes.SetPage(PageKind::Bank);
    panes.SetWishes(true, true);
    panes.show();

    cuiPortDialog port(nullptr, cuiPortDialog::Kind::Listed, 1, SystemPortList(cuiPortDialog::Kind::Listed));
    port.move(800, 0);
    port.show();
    cuiPortDialog typed(nullptr, cuiPortDialog::Kind::Typed, 1, {});
    typed.move(800, 250);
    typed.show();
    cuiClonePasswordDialog password(nullptr);
    password.move(800, 500);
    password.show();
    QTimer::singleShot(ShowMs, &app, &QApplication::quit);
    return app.exec();
}

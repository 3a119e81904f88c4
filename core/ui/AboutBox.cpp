/*
 * Builds and runs the modal About dialog from overlay texts. It shows the main window's icon at 48
 * pixels, a body label with the program title and revision put in, and a single button that
 * accepts. All widgets are created unparented and end up owned by the stack dialog through its
 * layout, so they go when the function returns.
 */
#include "core/ui/AboutBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Globals.h"
#include "base/ProgramVersion.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

constexpr int IconSize = 48;

QString Line(const char* key)
{
    return FromCp1252(Globals::Lang().Line(key, 0));
}

} // namespace

void ShowAboutBox(QWidget* mainWindow)
{
    QDialog box(mainWindow);
    box.setWindowTitle(Line("GI_App_About_Caption"));
    auto* icon = new QLabel;
    icon->setPixmap(mainWindow->windowIcon().pixmap(IconSize, IconSize));
    // The label's body holds "%s" where the title and revision go.
    QString body = FromCp1252(Globals::Lang().Body("GI_App_About_Label_Reg"));
    // Only the first "%s" is replaced, two characters wide. A body without one is shown unchanged.
    if (const qsizetype at = body.indexOf("%s"); at >= 0)
        body.replace(at, 2, Line("GI_Sys_AppTitle") + " " + FromCp1252(WithProgramVersion(Globals::Lang().Line("GI_App_About_Revision"))));
    auto* text = new QLabel(body);
    auto* button = new QPushButton(Line("GI_App_About_Button"));
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &box, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(row);
    layout->addWidget(button, 0, Qt::AlignCenter);
    box.exec(); // modal: the main window takes no input meanwhile
    // After the dialog closes, focus is handed back to the main window explicitly.
    mainWindow->activateWindow();
}

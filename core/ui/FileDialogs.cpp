#include "core/ui/FileDialogs.h"

#include <QFile>
#include <QFileDialog>

#include "base/Globals.h"
#include "core/FileDialogFilter.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

// Paths are the file system's bytes, not overlay text.
QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::optional<std::string> Run(QWidget* owner, const FileDialogs::Request& request, QFileDialog::AcceptMode mode)
{
    cmcGTex& lang = Globals::Lang();
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FromCp1252(lang.Line(request.kind, 0)));
    dialog.setNameFilter(FromCp1252(DialogFilterFromOverlay(lang.Line(request.kind, 1))));
    dialog.setDirectory(FromPath(request.folder));
    if (!request.fileName.empty())
        dialog.selectFile(FromPath(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

} // namespace

std::optional<std::string> QtFileDialogs::AskOpen(QWidget* owner, const Request& request)
{
    return Run(owner, request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtFileDialogs::AskSave(QWidget* owner, const Request& request)
{
    return Run(owner, request, QFileDialog::AcceptSave);
}

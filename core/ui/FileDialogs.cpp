#include "core/ui/FileDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <algorithm>

#include "base/Globals.h"
#include "core/FileDialogFilter.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"

namespace {

// Paths are the file system's bytes, not overlay text.
QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::optional<FileDialogs::SaveChoice> Run(QWidget* owner, const FileDialogs::Request& request,
                                           QFileDialog::AcceptMode mode)
{
    cmcGTex& lang = Globals::Lang();
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FromCp1252(lang.Line(request.kind, 0)));
    // The converted filter text is split on ";;" and kept as a list, so the filter the user leaves
    // chosen can be found again by its position.
    const QStringList filters = FromCp1252(DialogFilterFromOverlay(lang.Line(request.kind, 1))).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    dialog.setDirectory(FromPath(request.folder));
    if (!request.fileName.empty())
        dialog.selectFile(FromPath(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The path goes back to file-system bytes. A selected filter that is not in the list gives
    // indexOf -1, which max turns into 0.
    return FileDialogs::SaveChoice{QFile::encodeName(dialog.selectedFiles().front()).toStdString(),
                                   static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

std::optional<std::string> PathOf(const std::optional<FileDialogs::SaveChoice>& choice)
{
    return choice ? std::optional<std::string>(choice->path) : std::nullopt;
}

} // namespace

std::optional<std::string> QtFileDialogs::AskOpen(QWidget* owner, const Request& request)
{
    return PathOf(Run(owner, request, QFileDialog::AcceptOpen));
}

std::optional<std::string> QtFileDialogs::AskSave(QWidget* owner, const Request& request)
{
    return PathOf(Run(owner, request, QFileDialog::AcceptSave));
}

std::optional<FileDialogs::SaveChoice> QtFileDialogs::AskSaveChoice(QWidget* owner, const Request& request)
{
    return Run(owner, request, QFileDialog::AcceptSave);
}

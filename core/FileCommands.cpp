/*
 * Opens and saves clone files for a document. A reader or writer is configured on a scratch image;
 * a load passes staged checks before the document takes its radio region, and a save normalizes
 * the current image and writes a copy with its comment line. Helpers build the untitled name, the
 * save-changes question and the own-file test. Failures found by the checks here are shown through
 * ShowResult; the reader's and writer's own codes are returned as they are.
 */
#include "core/FileCommands.h"

#include "base/Globals.h"
#include "clonefile/FamilyFileChecks.h"
#include "clonefile/cmcIcfFile.h"
#include "core/ResultMessage.h"
#include "core/TreeRules.h"
#include "model/ImageChecks.h"
#include "model/MemoryMap.h"
#include "model/NormalizeImage.h"
#include "overlay/cmcGTex.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252Codes.h"
#include "platform/TextNoCase.h"

namespace {

// Appends exactly CommentTextLength bytes, printable ASCII as it is and every other byte as a
// space, then trims trailing spaces from the whole line; when the line is only spaces,
// find_last_not_of gives npos, npos + 1 wraps to 0 and the line empties.
void AppendText(std::string& line, const uint8_t* text)
{
    for (int i = 0; i < MemMap::CommentTextLength; ++i)
        line += text[i] >= 0x20 && text[i] <= 0x7E ? static_cast<char>(text[i]) : ' ';
    line.erase(line.find_last_not_of(' ') + 1);
}

// The checks on a loaded image, in their order; 0 when it passes.
int CheckLoaded(cmcIcfFile& file, const cmcEeprom& image)
{
    // The image check runs not strict, and any failure it reports becomes icf::Data whatever its
    // own code.
    if (CheckImage(image, false) != 0)
        return icf::Data;
    if (IsNewerData(image))
        return icf::Newer;
    // Coverage comes last, against the load ranges, and its code is returned as it is, icf::Ok
    // when it passes.
    return file.CheckCoverage(GetRanges(FileLoadRanges));
}

} // namespace

void ConfigureCloneFile(cmcIcfFile& file, cmcEeprom& image)
{
    // The image is passed by address: the later Load fills it and Save writes from it, so it must
    // be declared before the file and live as long.
    file.SetImage(&image);
    file.SetModel(model::ModelCode, model::ExtraCode);
    file.SetModelHook(CheckFileModel);
    file.SetMapRevisionHook(AcceptMapRevision);
}

std::string UntitledName()
{
    // The language line is converted from Windows-1252 to UTF-8.
    return Cp1252ToUtf8(Globals::Lang().Line("GI_Sys_Untitled"));
}

std::string SaveChangesQuestion(bool anotherFile, const std::string& documentName)
{
    if (anotherFile)
        return Globals::Lang().Line("GI_Mess_Confirm_WriteAnother", 0);
    // The UTF-8 name is turned into Windows-1252 to match the language text before
    // FormatTextAndNumber places it, with 0 as the number.
    return FormatTextAndNumber(Globals::Lang().Line("GI_Mess_Confirm_WriteFile", 0), Utf8ToCp1252(documentName), 0);
}

bool IsDocumentPath(const std::string& path, const std::string& fileName, const std::string& defaultFolder)
{
    // An empty fileName stands for an untitled document, compared as the default folder, a slash
    // and the untitled name.
    return SameTextNoCase(path, fileName.empty() ? defaultFolder + '/' + UntitledName() : fileName);
}

std::string CommentLine(const cmcEeprom& image)
{
    std::string line;
    // An image too small to hold both comment texts gives an empty line instead of reading past
    // its end.
    if (image.Size() < MemMap::CommentTexts + 2 * MemMap::CommentTextLength)
        return line;
    // The texts are joined without a separator, each trimmed as it is added: "HOME" padded with
    // spaces and "  BASE" give "HOME  BASE".
    AppendText(line, image.Data() + MemMap::CommentTexts);
    AppendText(line, image.Data() + MemMap::CommentTexts + MemMap::CommentTextLength);
    return line;
}

FlowResult OpenCloneFile(DocumentImages& document, const std::string& path, ModelHost& models,
                         UnpackReport* unread)
{
    cmcEeprom loaded;
    // The scratch image takes the document's current size, so the document is untouched unless
    // every check passes.
    loaded.Resize(document.current.Size());
    cmcIcfFile file;
    ConfigureCloneFile(file, loaded);
    // The reader checks the coverage after the image checks, so it reads without a range list.
    if (const int read = file.Load(path, std::nullopt); read != icf::Ok)
        return FlowResult::FromFile(read);
    // Load failures return without ShowResult here; a failed check is shown first, then returned
    // as FileFailed.
    if (const int checked = CheckLoaded(file, loaded); checked != icf::Ok) {
        ShowResult(OpResult::CloneFile(checked));
        return FlowResult::FromFile(checked);
    }
    // Only after every check does the document change, through TakeRadioRegion with the model
    // host.
    const UnpackReport report = TakeRadioRegion(document, loaded, models);
    // The report is copied out only when the caller gave somewhere to put it; a null `unread`
    // drops it.
    if (unread)
        *unread = report;
    return FlowResult::Done();
}

FlowResult CheckSaveTarget(const std::string& path)
{
    // A refusal is shown, then returned as FileFailed with icf::FileOpen.
    if (CanReplaceFile(path))
        return FlowResult::Done();
    ShowResult(OpResult::CloneFile(icf::FileOpen));
    return FlowResult::FromFile(icf::FileOpen);
}

FlowResult SaveCloneFile(DocumentImages& document, const std::string& path)
{
    // The document's current image is normalized in place, so it keeps the normalized bytes even
    // when the write later fails; only PoolOverflow stops the save.
    if (NormalizeImage(document.current, document.defaults, document.modelType, NormalizeMode::BeforeSave) ==
        NormalizeResult::PoolOverflow) {
        ShowResult(OpResult::Refused("GI_AppMess_ChErr_Overflow"));
        return FlowResult::Refused();
    }
    return SaveImageFile(document.current, path);
}

FlowResult SaveImageFile(const cmcEeprom& image, const std::string& path)
{
    cmcEeprom copy;
    // The write works on a copy, so the caller's const image is never given to the writer.
    copy.Assign(image);
    cmcIcfFile file;
    ConfigureCloneFile(file, copy);
    file.SetComment(CommentLine(copy));
    file.SetMapRevision(model::MapRevision);
    // Only the save ranges go out; the writer's code becomes Done on icf::Ok, else FileFailed, and
    // nothing is shown here.
    return FlowResult::FromFile(file.Save(path, GetRanges(FileSaveRanges)));
}

#pragma once
// The document side of Open and Save: what happens to the images between the file dialog and
// the title bar. The GUI wraps these in its question about unsaved changes, the cursor, the
// recent list and its events; the command-line tool calls them as they are. Every failure has
// been shown through the host's message function (ShowResult) when these return.
#include <string>

#include "core/DocumentImages.h"
#include "core/FlowResult.h"

class cmcEeprom;
class cmcIcfFile;

// A clone file reader or writer as this family uses it: on `image`, with the model code and
// extra code, CheckFileModel and the map revisions this program reads.
void ConfigureCloneFile(cmcIcfFile& file, cmcEeprom& image);

// Loads a clone file into the document. The file is read into a zeroed image with this family's
// model check, map revision check and the load range, then must pass CheckImage (not strict),
// must not be newer data and must cover exactly the load range. Only then does the document
// take its radio region (TakeRadioRegion). A failure is FileFailed with the clone file result
// code that was shown; the document is then untouched. A file whose lists could not all be read still
// opens; `unread`, when given, receives what was left out, for the caller to tell the user
// (UnreadListsMessage).
FlowResult OpenCloneFile(DocumentImages& document, const std::string& path, ModelHost& models,
                         UnpackReport* unread = nullptr);

// Checks before anything else happens that `path` can be saved to (a file can be created
// beside it, and it is no folder or read-only file), without touching a file that is there.
// Fails with icf::FileOpen after showing its message.
FlowResult CheckSaveTarget(const std::string& path);

// Normalizes the current image for saving and writes it with the comment line, the map
// revision and the save range. A pool that overflowed is Refused with "GI_AppMess_ChErr_Overflow"
// before anything is written: the file would lack the blocks that did not fit.
FlowResult SaveCloneFile(DocumentImages& document, const std::string& path);

// The name of an untitled document ("GI_Sys_Untitled"), in the file system's encoding as file
// names are.
std::string UntitledName();

// Writes `image` as it is, with the comment line, the map revision and the save range: the
// radio's memory kept byte for byte, as a backup needs it.
FlowResult SaveImageFile(const cmcEeprom& image, const std::string& path);

// The question asked before the document is replaced while it has unsaved changes: line 0 of
// "GI_Mess_Confirm_WriteAnother" when the file about to be opened is the document's own (saving
// it first under the same name would be overwritten at once by the reopening), else line 0 of
// "GI_Mess_Confirm_WriteFile" naming the document (a file name in the file system's encoding).
std::string SaveChangesQuestion(bool anotherFile, const std::string& documentName);

// Whether `path` is the document's own file: compared without case, as the recent list
// compares; an untitled document counts as "Untitled" in the default folder.
bool IsDocumentPath(const std::string& path, const std::string& fileName, const std::string& defaultFolder);

// The comment line of a saved file: the two 16-byte comment texts of the image, every
// byte outside 0x20 ... 0x7E as a space, trailing spaces dropped after each.
std::string CommentLine(const cmcEeprom& image);

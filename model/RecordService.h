#pragma once
// What the record operations of the popup menu need from the main controller: the document's
// record clipboard, the blank image, whether banks can be resized and moved, and the user's
// answers. Insertions and removals are done at once by the operations themselves, so every
// check of a multi-entry insert or delete sees the image as the previous entry left it.
#include <cstdint>
#include <string>

class cmcEeprom;
class datClipCh;

class RecordService {
public:
    // The user's clipboard, kept for the whole run.
    virtual datClipCh& Clipboard() = 0;
    // The model's default image, source of blank entries; only read.
    virtual cmcEeprom& BlankImage() = 0;
    // Bank operations are offered (the tree's bank-operation branch): a channel insert then
    // grows the bank, a delete shrinks it, and banks can be moved.
    virtual bool BankOperations() = 0;
    // An OK/Cancel question with the warning icon and the body of `key`; true for OK.
    virtual bool Confirm(const std::string& key) = 0;
    // The same with the rows it is about named in place of the body's "%s".
    virtual bool ConfirmRows(const std::string& key, const std::string& rows) = 0;
    // An error box (error icon, OK) with the body of `key`.
    virtual void ShowError(const std::string& key) = 0;
    // A notice (warning icon, OK) with the body of `key`.
    virtual void ShowNotice(const std::string& key) = 0;
    // `count` entries of `kind` from `first` went to the clipboard (spreadsheets may want them).
    virtual void EntriesCopied(std::uint32_t kind, int first, int count) = 0;
    // Pastes at `index` what came from outside the program, when anything did; false leaves the
    // paste to the record clipboard.
    virtual bool PasteFromOutside(std::uint32_t kind, int index) = 0;
    // Something from outside the program waits to be pasted as entries of `kind`.
    virtual bool HoldsOutsideEntries(std::uint32_t kind) = 0;

protected:
    ~RecordService() = default;
};

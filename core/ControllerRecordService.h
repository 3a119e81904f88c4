#pragma once
// The record operations of the sheets' popup menu as the main controller serves them: the
// clipboard lives as long as the controller, blank entries come from the model's default image,
// the navigation tree's bank-operation branch decides whether banks grow, shrink and move, and
// questions and errors are message boxes captioned with the program's title. The controller
// installs Operations() as the cells' record operations.
#include <string>

#include "core/OutsideChannels.h"
#include "model/CellServices.h"
#include "model/RecordCommands.h"
#include "model/RecordService.h"
#include "model/datClipCh.h"

class cmcEeprom;

class ControllerRecordService final : public RecordService {
public:
    // `defaults` is the document's default image; it must outlive this object and is only read.
    explicit ControllerRecordService(cmcEeprom& defaults) : defaults_(defaults) {}
    ControllerRecordService(const ControllerRecordService&) = delete;
    ControllerRecordService& operator=(const ControllerRecordService&) = delete;

    datClipCh& Clipboard() override { return clipboard_; }
    cmcEeprom& BlankImage() override { return defaults_; }
    bool BankOperations() override;
    bool Confirm(const std::string& key) override;
    bool ConfirmRows(const std::string& key, const std::string& rows) override;
    void ShowError(const std::string& key) override;
    void ShowNotice(const std::string& key) override;
    // Copied and pasted channels also go to and come from `outside` (other programs).
    void EntriesCopied(std::uint32_t kind, int first, int count) override;
    bool PasteFromOutside(std::uint32_t kind, int index) override;
    bool HoldsOutsideEntries(std::uint32_t kind) override;

    void UseOutsideChannels(OutsideChannels& outside) { outside_ = &outside; }

    // The popup-menu commands, the new-channel row and bank sizes, served by this object.
    RecordOperations& Operations() { return commands_; }

private:
    cmcEeprom& defaults_;
    datClipCh clipboard_;
    OutsideChannels* outside_ = nullptr;
    RecordCommands commands_{*this};
};

#pragma once
// The record operations of the sheets' popup menu: Copy, Paste, Carry up, Carry down, Clear,
// Delete and Insert on the marked block of rows (or the row alone), and moving banks from the
// bank-operation rows. Insertions and removals are done at once, entry by entry, and nothing is
// inserted unless all of it fits; every operation ends with the pool recounted.
#include "model/CellServices.h"

class RecordService;

// The question before a paste overwrites entries in use, whatever the pasted entries came from.
inline constexpr char OverwriteQuestion[] = "GI_AppMess_Conv_Overwrite";

class RecordCommands final : public RecordOperations {
public:
    explicit RecordCommands(RecordService& service) : service_(service) {}

    void Run(std::int32_t command, CellRequest& request, std::int32_t first, std::int32_t last) override;
    bool CanPaste(std::uint32_t kind) const override;
    std::int32_t InsertNewEntry(CellRequest& request) override;
    void ClearToBlank(CellRequest& request) override;
    bool ResizeBank(CellRequest& request, int bank, int size) override;

private:
    RecordService& service_;
};

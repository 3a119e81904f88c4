#pragma once
// The record operations on the cell test bench: a record service that answers questions from a
// queue (OK when empty) and records every message key, the model's initial image as the
// document and its default image as the blank image, and helpers that run a popup-menu command
// on a row as the sheet does.
#include <cstdint>
#include <string>
#include <vector>

#include "model/RecordCommands.h"
#include "model/RecordService.h"
#include "model/cmcEeprom.h"
#include "model/datClipCh.h"
#include "support/CellTestBench.h"
#include "support/QueuedAnswers.h"

class BenchRecordService final : public RecordService, public QueuedAnswers {
public:
    datClipCh& Clipboard() override { return clipboard; }
    cmcEeprom& BlankImage() override { return blank; }
    bool BankOperations() override { return bankOperations; }
    bool Confirm(const std::string& key) override { return Answer(key); }
    bool ConfirmRows(const std::string& key, const std::string& rows) override
    {
        namedRows.push_back(rows);
        return Answer(key);
    }
    void ShowError(const std::string& key) override { errors.push_back(key); }
    void ShowNotice(const std::string& key) override { notices.push_back(key); }
    void EntriesCopied(std::uint32_t kind, int first, int count) override { copied.push_back({kind, first, count}); }
    // Records the paste and takes it when `outsidePaste` says so.
    bool PasteFromOutside(std::uint32_t, int index) override
    {
        outsidePastes.push_back(index);
        return outsidePaste;
    }

    bool HoldsOutsideEntries(std::uint32_t) override { return outsidePaste; }

    struct Copied {
        std::uint32_t kind;
        int first;
        int count;
        bool operator==(const Copied&) const = default;
    };

    datClipCh clipboard;
    std::vector<Copied> copied;
    std::vector<int> outsidePastes;
    bool outsidePaste = false;
    cmcEeprom blank;
    bool bankOperations = false;
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    std::vector<std::string> namedRows; // what the questions about rows named
};

class RecordBench {
public:
    explicit RecordBench(int model);

    // Runs `command` on row `row` of the category as the sheet's popup menu does; a block is
    // given as first ... last of a marked selection (last < 0: only the row).
    cmcCellCapsule Run(std::int32_t command, std::uint32_t category, int row, int first = 0, int last = -1);
    // The popup-menu item's disabled flag on row `row` of the category.
    bool ItemDisabled(std::uint32_t item, std::uint32_t category, int row);

    std::uint8_t* Image() { return bench.controller.image.Data(); }
    void ClearMessages();

    CellTestBench bench;
    BenchRecordService service;
    RecordCommands commands{service};
};

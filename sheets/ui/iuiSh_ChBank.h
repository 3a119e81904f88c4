#pragma once
// A bank of memory channels: one row per channel of the bank, and on screen one blank row
// after them where a new channel is added; its maker sets the bank. A bank sheet built while the
// program prints is for paper: it sends no events and answers none.
#include "sheets/ui/ItemLoopSheet.h"

class iuiSh_ChBank : public ItemLoopSheet {
public:
    iuiSh_ChBank(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell, std::int32_t initialArgument,
                 cmcGTex& store, std::string name, const QList<QIcon>* images);
    ~iuiSh_ChBank() override;

    void Build() override;
    void SetBank(std::int32_t bank) override;
    std::string Title() const override;
    bool Printable() const override { return cuiSheet::Printable() && itemCount_ > 0; }

protected:
    void RowGroup(std::string_view group) override;
    int AddableRows() const override;
    void FocusChanged(GridCell cell) override;

private:
    static void OnEvent(void* context, const cmcEvent& event);
    void RefreshTitle();
    bool BankOperation() const;

    const bool paper_; // built for a printer or a page bitmap
    int initialRowOffset_ = 0;
};

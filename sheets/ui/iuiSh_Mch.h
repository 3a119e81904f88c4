#pragma once
// A list whose length comes from the image or the overlay: the caption's first character
// chooses it ("M" the aliases in use, "R" one row, "Y" the languages, "C" 160 rows). A bare
// "LoopFrom" repeats the list's row once per item.
#include "sheets/CellTextFit.h"
#include "sheets/ui/ItemLoopSheet.h"

class iuiSh_Mch : public ItemLoopSheet {
public:
    static constexpr int CodeRows = 160;
    static constexpr int MaxListedLanguages = 255;

    iuiSh_Mch(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell, std::int32_t initialArgument,
              cmcGTex& store, std::string name, const QList<QIcon>* images);
    ~iuiSh_Mch() override;

    void SetCaption(const std::string& caption) override;
    std::string Title() const override;

protected:
    void RowGroup(std::string_view group) override;
    int AddableRows() const override;
    double FitHeightAddition() const override { return FitHeightAdditionTight; }
    bool ZeroWidthUnselectable() const override { return true; }

private:
    static void OnEvent(void* context, const cmcEvent& event);
    bool Aliases() const { return Caption().starts_with('M'); }

    int loopCount_ = 0; // 0: a bare "LoopFrom" starts no loop
    bool skipWhenEmpty_ = false;
};

#pragma once
// The sheets' column widths in the user's settings: key "Display\<registry name>\colwidth",
// one integer value per column named by its index.
#include "sheets/SheetServices.h"

class indEnviron;

class EnvironWidthStore final : public ColumnWidthStore {
public:
    explicit EnvironWidthStore(indEnviron& environ) : environ_(environ) {}

    std::optional<int> Width(const std::string& registryName, int column) const override;
    // Failures are silent: the widths stay as built.
    void Write(const std::string& registryName, const Widths& widths) override;
    void Forget(const std::string& registryName) override;

private:
    indEnviron& environ_;
};

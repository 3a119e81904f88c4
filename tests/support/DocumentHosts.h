#pragma once
// Hosts of the shared document flows for tests: model changes load the built initial files,
// questions and password entries are answered from what the test set and recorded.
#include <optional>
#include <string>
#include <vector>

#include "clone/CloneLinkSettings.h"
#include "core/CloneCommands.h"
#include "support/QueuedAnswers.h"

class TestCloneHost final : public CloneHost, public QueuedAnswers {
public:
    // The password goes into `link`, where the clone manager takes it from.
    TestCloneHost(DocumentImages& document, CloneLinkSettings& link) : document_(document), link_(link) {}

    void ChangeModel(int modelType) override;
    bool Confirm(const std::string& key) override { return Answer(key); }
    bool EnterClonePassword() override;
    std::optional<int> CheckErrors() override { return errors; }

    std::optional<std::string> password; // what the user types; nothing: Cancel
    std::optional<int> errors;        // what the warning check finds
    int passwordEntries = 0;
    std::vector<int> modelChanges;

private:
    DocumentImages& document_;
    CloneLinkSettings& link_;
};

// The document's defaults for a model type, from the built initial files.
void LoadTestDefaults(DocumentImages& document, int modelType);

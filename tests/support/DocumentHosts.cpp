#include "support/DocumentHosts.h"

#include "core/InitialFile.h"
#include "support/TestOverlay.h"

void LoadTestDefaults(DocumentImages& document, int modelType)
{
    LoadModelDefaults(document, modelType, BuiltDataPath(""));
}

void TestCloneHost::ChangeModel(int modelType)
{
    modelChanges.push_back(modelType);
    LoadTestDefaults(document_, modelType);
}

bool TestCloneHost::Confirm(const std::string& key)
{
    asked.push_back(key);
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool TestCloneHost::EnterClonePassword()
{
    ++passwordEntries;
    if (!password)
        return false;
    link_.password = *password;
    return true;
}

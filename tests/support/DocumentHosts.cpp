/*
 * Loads a model type's built initial files into a document, and lets the test clone host answer
 * model changes and password prompts from fields the test set, counting each one.
 */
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

bool TestCloneHost::EnterClonePassword()
{
    ++passwordEntries;
    // No password means the user cancelled: the link settings stay as they were.
    if (!password)
        return false;
    link_.password = *password;
    return true;
}

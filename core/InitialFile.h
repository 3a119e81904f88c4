#pragma once
// The model's initial clone file: the default settings of each model type, a clone file in the
// program directory named by line <model type> of "GI_App_InitialFile".
#include <string>

struct DocumentImages;

// Loads the initial file of `modelType` into the default image and unpacks it for editing;
// the document's model type becomes `modelType`. A file that cannot be read is a broken
// installation: a fatal stop "Cannot open '%s'.".
void LoadModelDefaults(DocumentImages& document, int modelType, const std::string& programDir);

// The clone file text of the model type's initial image (radio region, map revision 7).
std::string InitialFileText(int modelType);

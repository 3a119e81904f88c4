/*
 * Builds the session's parts in their declared order and forwards model loading and file opening
 * to the shared file functions, with the stored program folder.
 */
#include "core/DocumentSession.h"

#include "core/FileCommands.h"
#include "core/InitialFile.h"

// commands_ is declared last, so the manager, document and host it refers to already exist; host_
// only keeps references to the session and the questions.
DocumentSession::DocumentSession(const indCloneMan::PortFactory& makePort, CloneLinkSettingsSource link,
                                 CloneQuestions& questions, std::string programDir)
    : programDir_(std::move(programDir)),
      host_(*this, questions),
      manager_(makePort, std::move(link)),
      commands_(manager_, document_, host_)
{
}

void DocumentSession::LoadModel(int modelType)
{
    LoadModelDefaults(document_, modelType, programDir_);
}

FlowResult DocumentSession::Open(const std::string& path, UnpackReport* unread)
{
    return OpenCloneFile(document_, path, host_, unread);
}

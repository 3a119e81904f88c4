#pragma once
// One document and the radio it is read from and written to: the document images, the clone
// manager and the shared clone commands, wired once for every host. A loaded file or a read that
// names another model type brings that model's defaults in here; the host only answers the
// questions on the way. The command-line tool holds one per run, the GUI's controller one for
// its document.
#include <string>

#include "clone/CloneLinkSettings.h"
#include "clone/indCloneMan.h"
#include "core/CloneCommands.h"
#include "core/DocumentImages.h"

class DocumentSession {
public:
    // The questions must outlive the session. The document holds no defaults until LoadModel.
    DocumentSession(const indCloneMan::PortFactory& makePort, CloneLinkSettingsSource link,
                    CloneQuestions& questions, std::string programDir);
    DocumentSession(const DocumentSession&) = delete;
    DocumentSession& operator=(const DocumentSession&) = delete;

    // The model type's defaults become the document's (LoadModelDefaults).
    void LoadModel(int modelType);
    // OpenCloneFile into the document.
    FlowResult Open(const std::string& path, UnpackReport* unread = nullptr);

    DocumentImages& Document() { return document_; }
    const DocumentImages& Document() const { return document_; }
    CloneCommands& Commands() { return commands_; }
    indCloneMan& Manager() { return manager_; }

private:
    // The commands' host: the questions go on to the session's host, a model change stays here.
    class Host final : public CloneHost {
    public:
        Host(DocumentSession& session, CloneQuestions& questions) : session_(session), questions_(questions) {}
        void ChangeModel(int modelType) override { session_.LoadModel(modelType); }
        bool Confirm(const std::string& key) override { return questions_.Confirm(key); }
        bool EnterClonePassword() override { return questions_.EnterClonePassword(); }
        std::optional<int> CheckErrors() override { return questions_.CheckErrors(); }

    private:
        DocumentSession& session_;
        CloneQuestions& questions_;
    };

    std::string programDir_;
    Host host_;
    indCloneMan manager_;
    DocumentImages document_;
    CloneCommands commands_;
};

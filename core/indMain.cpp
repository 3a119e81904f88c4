/*
 * Holds the document state behind the main window. The constructor opens the text stores for the
 * saved language, builds the session, builds the change tracker over the session's current image,
 * and registers itself as that tracker's observer. Every path that can flip the modified state
 * ends in TitleChanged: an observed change, IsModified, MarkSaved and MarkModified. TitleChanged
 * records the state and calls the title listener. The deferred warning check is a pending flag
 * plus a stopwatch, which the owner polls through TakeDueWarningCheck.
 */
#include "core/indMain.h"

#include "base/Globals.h"
#include "base/ProgramPath.h"
#include "clone/CommClonePort.h"
#include "core/EnvironCloneLink.h"
#include "core/FileCommands.h"
#include "core/LanguageSwitch.h"
#include "core/StepNames.h"
#include "core/TextStores.h"
#include "core/indEnviron.h"

// Members are built in declaration order, so session_ exists before changes_ takes its current
// image. The step-naming lambda reads ModelType() from the session at each commit, not at
// construction.
indMain::indMain(int savedLanguage, CloneQuestions& questions)
    : language_(OpenTextStores(Globals::LangIndex(), Globals::Lang(), Globals::Help(), savedLanguage,
                               ProgramDirectory())),
      session_(MakeSystemClonePort, SettingsFromEnviron, questions, ProgramDirectory()),
      changes_(session_.Document().current,
               [this](const cmcEeprom& before, const cmcEeprom& after, const ActedCell& acted) {
                   return NameStep(before, after, ModelType(), acted);
               })
{
    // Paired with RemoveObserver in the destructor, so the tracker never calls back into a
    // controller being torn down.
    changes_.AddObserver(*this);
}

indMain::~indMain() { changes_.RemoveObserver(*this); }

void indMain::DocumentChanged(const DocumentChange&)
{
    // Only a flip of the modified state reaches the title; edits that leave it unchanged cause no
    // update.
    if (changes_.Modified() != titleModified_)
        TitleChanged();
}

bool indMain::ChangeLanguage(int language)
{
    // A refusal returns before any member changes, so language_ and the cached texts stay as they
    // were.
    if (!SwitchLanguage(Globals::LangIndex(), Globals::Lang(), Globals::Help(), language_, language, ProgramDirectory()))
        return false;
    language_ = language;
    // Texts cached for the previous language would be stale, so the cache is replaced wholesale.
    valueTexts_ = std::make_unique<cmcFCache>();
    return true;
}

void indMain::StartModel(int modelType)
{
    Globals::Environ().modelType = modelType;
    session_.LoadModel(modelType);
    NewDocument();
}

void indMain::NewDocument()
{
    ResetFromDefaults(Document());
    fileName_.clear();
    // The history restarts after the reset, so the defaults are not an undoable step. MarkSaved
    // then makes them the unmodified state and tells the title once.
    RestartHistory();
    MarkSaved();
}

std::string indMain::DocumentName() const
{
    if (fileName_.empty())
        return UntitledName();
    // Only '/' counts as a separator. For example, "dir/radio.icf" gives "radio.icf", and a name
    // without a slash is returned whole.
    const std::size_t slash = fileName_.find_last_of('/');
    return slash == std::string::npos ? fileName_ : fileName_.substr(slash + 1);
}

void indMain::SetFileName(std::string path)
{
    fileName_ = std::move(path);
    if (titleChanged_)
        titleChanged_();
}

bool indMain::IsModified()
{
    const bool was = changes_.Modified();
    // The listener is told only when CheckModified changed the flag from what it was before the
    // call.
    if (changes_.CheckModified() != was)
        TitleChanged();
    return changes_.Modified();
}

void indMain::MarkSaved()
{
    changes_.MarkSaved();
    TitleChanged();
}

void indMain::MarkModified()
{
    changes_.MarkModified();
    TitleChanged();
}

void indMain::CommitAction(const ActedCell& acted) { changes_.Commit(acted); }

void indMain::CommitAction(const std::string& stepName) { changes_.Commit(stepName); }

std::optional<StepPlace> indMain::Undo()
{
    return changes_.Undo();
}

std::optional<StepPlace> indMain::Redo()
{
    return changes_.Redo();
}

void indMain::TitleChanged()
{
    titleModified_ = changes_.Modified();
    if (titleChanged_)
        titleChanged_();
}

void indMain::RequestWarningCheck()
{
    // Each request restarts the stopwatch, so a burst of requests leads to one check, 250 ms after
    // the last of them.
    warningCheck_.Start(WarningCheckDelayMs);
    warningCheckPending_ = true;
}

bool indMain::TakeDueWarningCheck()
{
    if (!warningCheckPending_ || warningCheck_.Remaining() > 0)
        return false;
    // Clearing the flag makes a due check report true once per request.
    warningCheckPending_ = false;
    return true;
}

#pragma once
// The main controller's windows: the main menu, the toolbar, the navigation tree, the page that
// is showing and the status bar, the 50 ms controller task and the controller's events. The
// document lives in indMain; the cells reach this object through the command cells
// (MainCommands) and reach the document through the cell services it installs.
#include <QObject>
#include <memory>
#include <string>

#include "base/cmcTask.h"
#include "clone/ui/QtCloneWindows.h"
#include "core/ChangeFollower.h"
#include "core/ChannelClipboard.h"
#include "core/ChannelImport.h"
#include "core/OutsideChannels.h"
#include "core/ChannelViewCommand.h"
#include "core/MainCommands.h"
#include "core/RecoveryRecord.h"
#include "core/WarningCheck.h"
#include "core/EnvironWidthStore.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/GuiCellController.h"
#include "core/ui/GuiSheetController.h"
#include "model/CellServices.h"
#include "platform/ui/ToolkitTranslations.h"
#include "sheets/SheetServices.h"

class CellBehaviours;
class DocumentRecovery;
class ChannelWindowHook;
class MainChannelWindow;
class MainHelp;
class QLabel;
class QMenuBar;
class MainPanes;
class QVBoxLayout;
class TForm1;
class ComparisonWindow;
struct DifferenceRow;
class cuiMenu;
class cuiSheet;
class cuiPrinter;
class cuiToolBar;
class iuiTree;
class indEnviron;
class indMain;
struct cmcEvent;

class cuiMain final : public QObject, public MainCommands, public OutsideChannels {
public:
    static constexpr int TaskPeriodMs = 50;

    // Installs the cell, sheet and command services for its lifetime, the cells behaving as
    // `behaviours` says (the cell families and the command cells). `questions` is the one
    // indMain's session asks.
    cuiMain(indMain& main, indEnviron& settings, TForm1& window, DialogQuestions& questions,
            const CellBehaviours& behaviours);
    ~cuiMain() override;
    cuiMain(const cuiMain&) = delete;
    cuiMain& operator=(const cuiMain&) = delete;

    // The model's defaults as the document, the menu, toolbar, tree and status bar in the
    // window, the tree's top page, and the controller task started.
    void BuildUI();

    void ShowSheet(const std::string& descriptor) override;
    // Remembers where the page was left and destroys it.
    void CloseSheet();
    void RebuildTree();
    // Runs the check and marks the tree; returns the marks.
    WarningMarks WarningCheck();
    void ChangeModel(int modelType) override;
    void UpdateTitle();
    // Switches to the language the settings hold: menu, toolbar, tree, title, page and channel
    // window in the new language. A refused language leaves everything and puts the settings'
    // number back to the language in use.
    void ChangeLanguage();

    // MainCommands
    void NewDocument() override;
    void OpenDocument() override;
    void OpenRecent(int index) override;
    void SaveDocument(bool askName) override;
    void CompareWithFile() override;
    void ExportChannels() override;
    void ImportChannels() override;
    void Exit() override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    std::optional<StepPlace> UndoPlace() override;
    std::optional<StepPlace> RedoPlace() override;
    void Undo() override;
    void Redo() override;
    void Print(bool all) override;
    bool CurrentPagePrints() const override;
    void PageOptionChanged() override;
    void CloneRead() override;
    void CloneWrite() override;
    void RestoreBackup() override;
    void CloneInfo() override;
    int ModelType() const override;
    void ChoosePort(int dialogKind) override;
    void ChooseLanguage() override;
    void FontSizeChanged() override;
    std::string DefaultFolder() const override;
    void ShowHelpContents() override;

    // OutsideChannels: copied channel rows also go to the system clipboard as tab-separated
    // text; such text from another program pasted on a bank page is imported at the slot, as
    // one step, or its problems shown and nothing applied.
    void ChannelsCopied(ChannelSpan span) override;
    bool PasteChannels(int index, const std::function<bool()>& mayOverwrite) override;
    bool HoldsChannels() const override { return channelClipboard_.ForeignTable().has_value(); }

    iuiTree* Tree() const { return tree_; }
    cuiSheet* Sheet() const { return sheet_.get(); }
    QLabel* StatusMessage() const { return status_; }
    cuiToolBar* ToolBar() const { return toolBar_; }
    // The file dialogs of Open and Save As; the toolkit's unless replaced (tests answer them).
    void UseFileDialogs(FileDialogs& dialogs) { fileDialogs_ = &dialogs; }
    // Opens a clone file as File > Open does once its dialog has given the path; false when the
    // document stayed as it was.
    bool OpenFile(const std::string& path);
    // Connects the services other parts of the program provide (popup lists, help, record
    // operations, channel window): every pointer set in `extra` replaces the empty slot.
    void ConnectServices(const CellServices& extra);
    // Connects the memory channel window, opened in the channel pane when the user asks for it.
    void ConnectChannelWindow(ChannelWindowHook* hook);
    MainPanes* Panes() const { return panes_; }
    // Unsaved changes go to `recovery` from now on (the controller task looks every period).
    void ConnectRecovery(DocumentRecovery* recovery) { recovery_ = recovery; }
    // Offers once what a run that did not end normally left; restored, it is the document,
    // modified, under the name of the file it belonged to.
    void OfferRecovery();
    // The program ends at once (log-out, shutdown): unsaved changes are kept in the recovery
    // file, and the window closes without asking about them.
    void KeepUnsavedChanges();
    MainHelp* Help() const { return help_.get(); }
    // The print commands' printer, made on first use (tests choose its printer and preview).
    cuiPrinter& Printer();

private:
    static void OnEvent(void* context, const cmcEvent& event);
    // The toolkit's texts and the name it adds to window titles follow the language store.
    void FollowLanguageInToolkit();
    void Tick();
    void MakePanes();
    void MakePaneContents();
    // The panes beside the page follow the view settings.
    void FollowViewSettings();
    void FocusSheet();
    // Event 37 for every bank: the tree's bank nodes take the names of the document.
    void PostBankNames();
    void OnMaintenanceEvent(const cmcEvent& event);
    // The comparison window, made on first use.
    ComparisonWindow& Comparison();
    // Shows the page with the cell focused, built afresh: the rows may have changed.
    void GoToCell(const std::string& descriptor, std::uint32_t category, std::uint32_t cell, std::int32_t argument);
    // Takes a step back or again; the bank names, the marks, the channel window and the page
    // follow the image, and the page shows the cell the step changed.
    void WalkHistory(bool undo);
    // After the image changed under the page: bank names, marks and channel window follow.
    void FollowImage();
    // An undo or a redo changes whatever its step changed: the bank names, the marks and the
    // channel window follow it (a cell's own edit tells them itself).
    void FollowStep(const DocumentChange& change);
    // The commands that name a step follow the history.
    void RefreshCommands();
    // Applies an import as one step named by its channels; the page showing is built again
    // once the action that asked has returned (a paste runs inside the page's own handler).
    void ApplyImport(const ChannelImport& import);
    void OnTreeChange(cmcCellObj& cell);
    void PruneTree();
    void BuildBankBranch();
    void ShowStatus(const cmcEvent& event);
    // The settings' model type follows a loaded document, so that the next start opens its
    // model; true when it changed.
    bool FollowDocumentModel();
    // The tree follows a document that may be of another model.
    void AfterDocumentLoaded();
    // A new or restored document replaced the last one: bank names, tree and channel window.
    void ShowReplacedDocument();
    // Save, or Save As when `askName` or untitled; true when saved.
    bool Save(bool askName);
    bool SaveTo(const std::string& path);
    // The document is now the file at `path`, saved: title, default folder and recent list.
    void TakeFileName(const std::string& path);
    // Whether the document may be replaced: not modified, or the user saved or dropped it.
    // `anotherFile`: the file about to be opened is the document's own.
    bool AskSaveChanges(bool anotherFile);
    bool EnterClonePassword();
    void RestoreDocument(const RecoveryRecord& record);
    RecoveryRecord CurrentRecovery();
    void CancelClone();
    void OfferCancel();
    // After Clone Write or a restore: the read-back when the write succeeded.
    void AfterWrite(FlowResult result);
    // The changes a write brings to the radio, shown before it sends; true: write.
    bool ShowWritePreview(const PendingWrite& write);
    std::string CloneStepText() const;

    indMain& main_;
    indEnviron& settings_;
    TForm1& window_;
    DialogQuestions& questions_;
    GuiCellController cellController_;
    GuiSheetController sheetController_;
    EnvironWidthStore widths_;
    CellServices services_;
    CellServices previousServices_;
    SheetServices previousSheetServices_;
    MainCommands* previousCommands_ = nullptr;
    ChannelViewCommand channelCommand_;
    ChannelWindowHook* channelHook_ = nullptr;

    std::unique_ptr<cuiMenu> menu_;
    cuiToolBar* toolBar_ = nullptr;
    MainPanes* panes_ = nullptr;
    std::unique_ptr<MainChannelWindow> channelWindow_;
    std::unique_ptr<MainHelp> help_;
    iuiTree* tree_ = nullptr;
    std::unique_ptr<cuiSheet> sheet_;
    std::unique_ptr<ComparisonWindow> comparison_;
    std::unique_ptr<DocumentImages> restoring_; // the backup a restore writes
    std::unique_ptr<cuiPrinter> printer_;
    QtCloneWindows cloneWindows_; // the progress window, the main window disabled meanwhile
    ToolkitTranslations toolkit_;
    QtFileDialogs qtFileDialogs_;
    FileDialogs* fileDialogs_ = &qtFileDialogs_;
    QLabel* status_ = nullptr;
    bool focusOffTree_ = false;
    cmcTaskPtr task_;
    DocumentRecovery* recovery_ = nullptr;
    bool changesKept_ = false;
    ChannelClipboard channelClipboard_;
    // Last, so that it goes first: an undo or a redo reaches the views through it.
    ChangeFollower historyFollower_;
};

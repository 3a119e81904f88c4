/*
 * Ties the main window to the document controller and its clone session. The constructor installs
 * the cell, sheet and command services, the question, close and preview hooks and an event
 * listener, and the destructor takes all of them back in reverse. BuildUI then makes the menu,
 * tool bar, panes, tree and status bar, and starts a periodic task whose Tick reopens a page when
 * none shows, runs due warning checks and updates the recovery record. Only one sheet exists at a
 * time: ShowSheet and CloseSheet swap it and store its cursor in the page history. File, clone,
 * undo and import commands finish by rebuilding or refreshing the tree, panes and commands, partly
 * through events.
 */
#include "core/ui/cuiMain.h"

#include <algorithm>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/ProgramPath.h"
#include "base/cmcEvMan.h"
#include "cells/ui/CellQtLook.h"
#include "clone/CloneProgress.h"
#include "core/BackupList.h"
#include "core/ChannelFiles.h"
#include "core/ComparedFile.h"
#include "core/CsvText.h"
#include "core/DocumentRecovery.h"
#include "core/FileCommands.h"
#include "core/PaneEvents.h"
#include "core/RadioBackups.h"
#include "core/ResultMessage.h"
#include "core/StepNames.h"
#include "core/VerifyResult.h"
#include "core/WritePreview.h"
#include "core/TreeRules.h"
#include "core/UnreadLists.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/AboutBox.h"
#include "core/ui/BackupListDialog.h"
#include "core/ui/ChannelImportDialog.h"
#include "core/ui/ComparisonWindow.h"
#include "core/ui/MainChannelWindow.h"
#include "core/ui/MainHelp.h"
#include "core/ui/MainPanes.h"
#include "core/ui/WritePreviewWindow.h"
#include "core/ui/cuiClonePasswordDialog.h"
#include "core/ui/cuiLanguage.h"
#include "core/ui/cuiPortDialog.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/CellEvents.h"
#include "model/HandleCell.h"
#include "model/ModelType.h"
#include "model/ui/QtClipboard.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"
#include "platform/WholeFile.h"
#include "platform/ui/Cp1252.h"
#include "print/ui/cuiPrinter.h"
#include "sheets/SheetDescriptor.h"
#include "sheets/TreeBankNodes.h"
#include "sheets/ui/CreateSheet.h"
#include "sheets/ui/cuiInformation.h"
#include "sheets/ui/cuiMenu.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/cuiToolBar.h"
#include "sheets/ui/iuiTree.h"

namespace {

// Used when the stored splitter width is zero or less (see MakePanes).
constexpr int DefaultTreeWidth = 240;
constexpr const char* RootModelSeparator = " - "; // between the root's caption and the model's name
constexpr int MaxBanks = 8;   // New names this many bank nodes; a model with fewer has no node for the rest
constexpr char NoMaintenanceKey[] = "GI_AppMess_NoMaintenance";

// Milliseconds on the steady clock, which never runs backwards; it is only used to time recovery
// updates, not as a date.
int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The pages of the overview: the lower panes follow content pages only.
PageKind KindOfPage(const std::string& descriptor)
{
    // Bank pages are tested first, so a channel-bank page counts as Bank even if its name were
    // listed here. A listed name such as "GI_Sheet_TreeTop" gives Top, and any other page gives
    // Content.
    static const char* const overview[] = {"GI_Sheet_TopPage", "GI_Sheet_Memory_CH_Top", "GI_Sheet_TreeTop",
                                           "GI_Sheet_TopPage_ADJ", "GI_Sheet_Maker"};
    const SheetDescriptor page = ParseSheetDescriptor(descriptor);
    if (SheetKindOf(page) == SheetKind::ChannelBank)
        return PageKind::Bank;
    for (const char* name : overview)
        if (page.name == name)
            return PageKind::Top;
    return PageKind::Content;
}

void AddLayout(QWidget* host)
{
    // A layout with no margins; RebuildTree and ShowSheet later add the tree and the sheet to the
    // host through layout().
    auto* box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
}

QtClipboard& Clipboard()
{
    // Made on first use and shared: the cell services and the channel clipboard both refer to this
    // one object.
    static QtClipboard clipboard;
    return clipboard;
}

cmcGTex& Lang() { return Globals::Lang(); }

// The file dialogs' overlay entries of channel tables: saved, the filters choose the delimiter.
constexpr char ChannelFiles[] = "GI_Sys_Dialog_FChannels";
constexpr char ChannelFilesOpen[] = "GI_Sys_Dialog_FChannelsOpen";
// When the user picks filter 1 in the save dialog, the file uses semicolons; any other filter
// gives commas (see ExportChannels).
constexpr int SemicolonFilter = 1;
constexpr char ChannelFileSuffix[] = ".csv";
constexpr char ChannelFileUnwritten[] = "GI_Mess_ChannelTable_Unwritten";
constexpr char ChannelFileUnreadable[] = "GI_Mess_ChannelTable_Unreadable";

// A message naming a file: paths are UTF-8, overlay texts Windows-1252.
std::string PathMessage(const char* key, const std::string& path)
{
    // The UTF-8 path is converted to Windows-1252 before it goes into the overlay line, so both
    // parts of the message use one encoding.
    return FormatTextAndNumber(Lang().Line(key, 0), Utf8ToCp1252(path), 0);
}

} // namespace

cuiMain::cuiMain(indMain& main, indEnviron& settings, TForm1& window, DialogQuestions& questions,
                 const CellBehaviours& behaviours)
    : main_(main), settings_(settings), window_(window), questions_(questions), cellController_(main),
      sheetController_(settings), widths_(settings), channelCommand_(settings, Globals::EvMan()),
      cloneWindows_(&window, {}, [this] {
          // These lambdas read the manager each time they are called, so the progress follows the
          // live transfer. The other three pieces give the step text from CloneStepText, the
          // Cancel action CancelClone, and the Cancel button's caption.
          const indCloneMan& manager = main_.Session().Manager();
          return ProgressFilledCells(manager.Transferred(), manager.TotalBytes());
      }, {[this] { return FromCp1252(CloneStepText()); }, [this] { CancelClone(); },
          FromCp1252(Lang().Line("GI_Mess_SafeWrite_CancelButton", 0))}),
      channelClipboard_(Clipboard()),
      historyFollower_(main.Changes(), [this](const DocumentChange& change) { FollowStep(change); })
{
    // The manager gets the progress windows here, and the destructor sets them back to nullptr
    // before cloneWindows_ is destroyed.
    main_.Session().Manager().SetWindows(&cloneWindows_);
    FollowLanguageInToolkit();
    services_.controller = &cellController_;
    services_.behaviours = &behaviours;
    services_.clipboard = &Clipboard();
    // Each Install returns the services that were in place before. They are kept so that the
    // destructor can put them back in reverse order: commands, then sheets, then cells.
    previousServices_ = Cells::Install(services_);
    previousSheetServices_ = Sheets::Install({&sheetController_, &widths_});
    previousCommands_ = Commands::Install(this);
    // Both hooks call into this object; the destructor empties them so they are never called after
    // it is gone.
    questions_.errorCount = [this] { return WarningCheck().ErrorCount(); };
    questions_.passwordEntry = [this] { return EnterClonePassword(); };
    main_.SetTitleListener([this] { UpdateTitle(); });
    // Closing the main window first asks to save changes. The refusal hook is OfferCancel, which
    // only acts while the clone manager is busy.
    window_.SetCloseQuery([this] { return AskSaveChanges(false); });
    window_.SetCloseRefusal([this] { OfferCancel(); });
    // Each pending write is shown to ShowWritePreview, and its answer goes back to the session's
    // commands.
    main_.Session().Commands().SetPreview([this](const PendingWrite& write) { return ShowWritePreview(write); });
    Globals::EvMan().AddListener(&cuiMain::OnEvent, this);
}

cuiMain::~cuiMain()
{
    // The listener goes first, so no event reaches the members while they are being torn down.
    Globals::EvMan().RemoveListener(&cuiMain::OnEvent, this);
    window_.SetCloseQuery({});
    window_.SetCloseRefusal({});
    main_.Session().Commands().SetPreview({});
    main_.Session().Manager().SetWindows(nullptr);
    // The task that calls Tick goes before the sheet, help and channel window that Tick uses.
    task_.reset();
    sheet_.reset();
    help_.reset();
    // The controller's pointer is cleared before the window it points to is destroyed.
    cellController_.SetChannelWindow(nullptr);
    channelWindow_.reset();
    // The window outlives this object; what listens to the cells goes now.
    delete tree_;
    delete toolBar_;
    menu_.reset();
    main_.SetTitleListener({});
    questions_.errorCount = {};
    questions_.passwordEntry = {};
    // The tree width goes back to splitterV, which MakePanes reads at the next start.
    if (panes_)
        settings_.splitterV = panes_->TreeWidth();
    Commands::Install(previousCommands_);
    Sheets::Install(previousSheetServices_);
    Cells::Install(previousServices_);
}

void cuiMain::ConnectServices(const CellServices& extra)
{
    // Only non-null pointers in `extra` replace slots, so a partial CellServices leaves the other
    // services as they are; the whole set is then installed again.
    const auto take = [](auto*& slot, auto* given) {
        if (given)
            slot = given;
    };
    take(services_.lists, extra.lists);
    take(services_.flagBits, extra.flagBits);
    take(services_.passwords, extra.passwords);
    take(services_.help, extra.help);
    take(services_.records, extra.records);
    take(services_.channelWindow, extra.channelWindow);
    take(services_.clipboard, extra.clipboard);
    take(services_.editors, extra.editors);
    Cells::Install(services_);
}

void cuiMain::ConnectChannelWindow(ChannelWindowHook* hook)
{
    // The hook is kept so that a channel window made later in MakePaneContents is connected too; a
    // window that already exists is connected at once.
    channelHook_ = hook;
    if (channelWindow_)
        channelWindow_->Connect(hook);
}

void cuiMain::BuildUI()
{
    // A stored model outside 0..ModelTypeCount-1 falls back to 0. For example, -1 or
    // ModelTypeCount starts model 0.
    const int model = settings_.modelType >= 0 && settings_.modelType < ModelTypeCount ? settings_.modelType : 0;
    main_.StartModel(model);
    auto* menuBar = new QMenuBar(&window_);
    window_.setMenuBar(menuBar);
    menu_ = std::make_unique<cuiMenu>(&window_, menuBar, Lang(), "GI_Menu_Main");
    menu_->SetImages(&window_.Images().toolbar);
    menu_->Build();
    MakePanes();
    status_ = new QLabel;
    status_->setAutoFillBackground(true);
    window_.statusBar()->addWidget(status_, 1);
    window_.statusBar()->setSizeGripEnabled(true);
    // The first snapshot is the document's defaults, so an image comparison made before any
    // TakeSnapshot compares the current image against them.
    main_.TakeSnapshot(main_.Document().defaults);
    RebuildTree();
    // The pane opens wide enough for the labels, also when the stored width is narrower.
    panes_->WidenTree(tree_->LabelsWidth());
    UpdateTitle();
    menu_->Refresh();
    toolBar_->Refresh();
    // The task starts last, when the tree and panes exist; from then on Tick runs every
    // TaskPeriodMs.
    task_ = cmcTask::Create();
    task_->SetCallback([this](cmcTask*) { Tick(); });
    task_->SetPeriod(TaskPeriodMs);
}

void cuiMain::MakePanes()
{
    auto* central = new QWidget(&window_);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBar_ = new cuiToolBar(central, Lang(), "GI_ToolBar_Main", window_.Images().toolbar, &settings_.toolbarVisible);
    toolBar_->Build();
    layout->addWidget(toolBar_);
    // Stored heights for each combination of channel and help panes being shown: four for the
    // sheet, two for the channels and two for the help.
    RememberedPanes remembered;
    remembered.sheet = settings_.sMemWinHeight;
    remembered.sheetWithChannels = settings_.sMemWinHeightWithMch;
    remembered.sheetWithHelp = settings_.sMemWinHeightWithHelp;
    remembered.sheetWithBoth = settings_.sMemWinHeightWithMchAndHelp;
    remembered.channels = settings_.sMchWinHeight;
    remembered.channelsWithHelp = settings_.sMchWinHeightWithHelp;
    remembered.help = settings_.sHelpWinHeight;
    remembered.helpWithChannels = settings_.sHelpWinHeightWithMch;
    // A stored width of zero or less gives DefaultTreeWidth, 240.
    panes_ = new MainPanes(remembered, settings_.splitterV > 0 ? settings_.splitterV : DefaultTreeWidth, central);
    AddLayout(panes_->TreeHost());
    AddLayout(panes_->SheetHost());
    layout->addWidget(panes_, 1);
    window_.setCentralWidget(central);
    MakePaneContents();
}

// What the channel and help panes hold, and the cells' ways to them.
void cuiMain::MakePaneContents()
{
    // The channel window gets a getter rather than the sheet itself, because sheet_ is replaced
    // every time a page opens.
    channelWindow_ = std::make_unique<MainChannelWindow>(settings_, *panes_->ChannelPane(),
                                                         [this] { return sheet_.get(); });
    // channelHook_ may still be null here; ConnectChannelWindow connects a hook that comes later.
    channelWindow_->Connect(channelHook_);
    cellController_.SetChannelWindow(channelWindow_.get());
    help_ = std::make_unique<MainHelp>(settings_, *panes_, *channelWindow_, [this] { FocusSheet(); },
                                       [this] { return sheet_ ? sheet_->Name() : std::string(); });
    // The help and channel-window services exist only from here on, so the cell services are
    // installed again with them.
    services_.help = &help_->Access();
    services_.channelWindow = &channelCommand_;
    Cells::Install(services_);
    FollowViewSettings();
}

void cuiMain::FollowViewSettings()
{
    if (panes_)
        panes_->SetWishes(settings_.mchView != 0, settings_.pHelpView != 0);
}

void cuiMain::FocusSheet()
{
    if (sheet_ && sheet_->Grid().focusPolicy() != Qt::NoFocus)
        sheet_->Grid().setFocus();
}

void cuiMain::RebuildTree()
{
    // The delay is read from overlay text; std::atoi gives 0 when that text is not a number.
    const int delay = std::atoi(Lang().Line(treekeys::ChangeDelay, 0).c_str());
    // The tree is rebuilt from scratch; deleting the old widget also takes it out of the host's
    // layout.
    delete tree_;
    tree_ = new iuiTree(panes_->TreeHost(), Lang(), treekeys::Tree, &window_.Images().tree);
    // The tree stays hidden while it is built and added. CloseSheet runs before it is shown, so
    // the old page's cursor is stored first.
    tree_->hide();
    tree_->Build();
    tree_->SetChangeDelay(delay);
    tree_->SetChangeHandler([this](cmcCellObj& cell) { OnTreeChange(cell); });
    tree_->SetExpandHandler([this] { WarningCheck(); });
    panes_->TreeHost()->layout()->addWidget(tree_);
    CloseSheet();
    tree_->show();
    PruneTree();
    // The root's caption names the model.
    if (QTreeWidgetItem* root = tree_->topLevelItem(0)) {
        cmcCellObj* cell = tree_->CellOf(root);
        tree_->SetCaption(root, cell->displayText + RootModelSeparator + Lang().Line("GI_AppInd_Model", main_.ModelType()));
        // The blocker keeps the selection from firing the change handler; the page is opened once,
        // through the explicit OnTreeChange call below.
        const QSignalBlocker quiet(tree_);
        tree_->setCurrentItem(root);
    }
    // Marks errors and warnings on the new nodes, then opens the page of the selected node, which
    // is the root when it exists.
    WarningCheck();
    if (cmcCellObj* top = tree_->SelectedCell())
        OnTreeChange(*top);
}

void cuiMain::PruneTree()
{
    // Which nodes the tree keeps depends on the model and on the image's digital option.
    // NodeRemoved drops nodes by their look, and with the option set the digital timers line goes
    // in before its anchor page.
    const std::uint8_t* image = main_.Document().current.Data();
    const bool digital = DigitalOption(image);
    const int model = main_.ModelType();
    tree_->RemoveWhere([&](const cmcCellObj& cell) { return NodeRemoved(cell.look, model, digital); });
    if (digital)
        tree_->InsertLineBefore(treekeys::DigitalTimers, tree_->FindPage(treekeys::DigitalTimersAnchor));
    // The bank branch is built after pruning, and the bank icons are refreshed once its nodes
    // exist.
    BuildBankBranch();
    tree_->RefreshBankIcons();
}

void cuiMain::BuildBankBranch()
{
    QTreeWidgetItem* top = tree_->FindPage(treekeys::MemoryTop);
    // With no memory-top node in the tree, there is no bank branch.
    if (!top)
        return;
    tree_->EmptyNode(top);
    const std::string operation = Lang().Line(treekeys::BankOperation, 0);
    const std::string bankLine = Lang().Line(treekeys::Bank, 0);
    const char* suffix = ModelSuffix(main_.ModelType());
    // When the overlay names no bank operation, a single bank line with the model suffix and
    // number 0 stands for the whole memory. Otherwise an operation node is followed by one node
    // per bank, each captioned from the image: a model with BankCount 4 gets banks 0 to 3.
    if (operation == treekeys::NoBankOperation) {
        tree_->AddNode(top, FormatTextAndNumber(bankLine, suffix, 0));
        return;
    }
    tree_->AddNode(top, operation);
    const std::uint8_t* image = main_.Document().current.Data();
    for (int bank = 0; bank < BankCount(main_.ModelType()); ++bank) {
        QTreeWidgetItem* node = tree_->AddNode(top, FormatTextAndNumber(bankLine, suffix, bank));
        tree_->SetCaption(node, BankNodeLabel(image, bank));
    }
}

WarningMarks cuiMain::WarningCheck()
{
    // Before BuildUI has made a tree, no check runs and empty marks are returned.
    if (!tree_)
        return {};
    WarningMarks marks = RunWarningCheck(Lang(), main_.ModelType());
    tree_->MarkNodes(marks.errors, marks.warnings);
    Globals::EvMan().Post(ev::RefreshBankIcons);
    Globals::EvMan().Post(ev::RefreshBankTitle);
    return marks;
}

void cuiMain::OnTreeChange(cmcCellObj& cell)
{
    // If the page is already showing, nothing reopens and its cursor stays where it is.
    if (sheet_ && sheet_->Descriptor() == cell.argumentText)
        return;
    if (cell.cell != CallSheet) {
        // A check cell stands for its page: the page opens as a link would open it.
        ShowSheet(cell.argumentText);
        return;
    }
    // A page-calling cell is handled as if Enter were pressed on it, with no sheet given.
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.key = CellKey::Enter;
    HandleCell(nullptr, capsule, 0);
}

void cuiMain::ShowSheet(const std::string& descriptor)
{
    // The old page closes first, so its cursor is stored before the lookup below. Reopening the
    // same page therefore finds the position it just had.
    CloseSheet();
    sheet_ = CreateSheet(panes_->SheetHost(), descriptor, Lang(), &window_.Images().tree);
    if (const std::optional<SheetPosition> left = main_.History().Find(descriptor))
        sheet_->SetRememberedFocus(left->col, left->row, left->leftCol, left->topRow);
    panes_->SheetHost()->layout()->addWidget(sheet_.get());
    const PageKind kind = KindOfPage(descriptor);
    panes_->SetPage(kind);
    // pageBuild is true exactly while Build runs.
    sheetController_.pageBuild = true;
    sheet_->Build();
    sheetController_.pageBuild = false;
    sheet_->show();
    PostPagePaneEvents(settings_, Globals::EvMan(), kind);
    // Focus goes back where it was when the last page closed: off the tree means the new grid, if
    // it takes focus; otherwise the tree gets it.
    if (focusOffTree_ && sheet_->Grid().focusPolicy() != Qt::NoFocus)
        sheet_->Grid().setFocus();
    else if (tree_)
        tree_->setFocus();
}

void cuiMain::CloseSheet()
{
    if (!sheet_)
        return;
    // Only a visible grid's cursor is stored in the history.
    if (sheet_->Grid().isVisible()) {
        cuiGrid& grid = sheet_->Grid();
        main_.History().Remember({sheet_->Descriptor(), grid.Col(), grid.Row(), grid.LeftCol(), grid.TopRow()});
    }
    // Records whether focus was anywhere but the tree, for the next ShowSheet to follow.
    focusOffTree_ = !(tree_ && tree_->hasFocus());
    sheet_.reset();
}

void cuiMain::Tick()
{
    // With no page open, for example after FontSizeChanged or PageOptionChanged closed it, the
    // selected node's page opens. If no node is selected, the newest page in the history opens.
    if (!sheet_) {
        if (cmcCellObj* cell = tree_ ? tree_->SelectedCell() : nullptr)
            OnTreeChange(*cell);
        else if (const std::optional<SheetPosition> newest = main_.History().Newest())
            ShowSheet(newest->descriptor);
    }
    // The maintenance event is sent only when the controller says a warning check is due.
    if (main_.TakeDueWarningCheck()) {
        WarningCheck();
        Globals::EvMan().Post(ev::MaintenanceUpdateB);
    }
    // After KeepUnsavedChanges, the record it kept is no longer overwritten.
    if (recovery_ && !changesKept_)
        recovery_->Follow(CurrentRecovery(), main_.IsModified(), SteadyMs());
}

RecoveryRecord cuiMain::CurrentRecovery()
{
    const cmcEeprom& image = main_.Document().current;
    // The record holds the file name, the current calendar time from std::time, the model, and a
    // byte-for-byte copy of the whole image.
    return {main_.FileName(), static_cast<int64_t>(std::time(nullptr)), main_.ModelType(),
            std::string(reinterpret_cast<const char*>(image.Data()), static_cast<size_t>(image.Size()))};
}

void cuiMain::OfferRecovery()
{
    // With no recovery object, or nothing left from an earlier run, no question is asked.
    const std::optional<DocumentRecovery::Left> left = recovery_ ? recovery_->TakeLeft() : std::nullopt;
    if (!left)
        return;
    const int answer = ShowAppMessage(RecoveryQuestion(left->record), mb::YesNo | mb::IconQuestion);
    // Ended by a shutdown while asking: the offer stays for the next start.
    if (changesKept_)
        return;
    if (answer == mb::IdYes) {
        RestoreDocument(left->record);
        // Kept as this run's own before the old file goes.
        recovery_->KeepNow(CurrentRecovery(), main_.IsModified());
    }
    // The left record is dropped after either answer, so it is offered only once; only the
    // shutdown case above keeps it.
    recovery_->DropLeft();
}

void cuiMain::RestoreDocument(const RecoveryRecord& record)
{
    CloseSheet();
    // The recorded model is started only when it differs. The recorded bytes are then written from
    // offset 0 over the current image.
    if (record.modelType != main_.ModelType())
        main_.StartModel(record.modelType);
    cmcEeprom& image = main_.Document().current;
    image.WriteBlock(0, reinterpret_cast<const uint8_t*>(record.image.data()), static_cast<int32_t>(record.image.size()));
    main_.SetFileName(record.documentFile);
    // The restored content is in no saved file, so it counts as modified.
    main_.MarkModified();
    ShowReplacedDocument();
}

void cuiMain::KeepUnsavedChanges()
{
    // FinishEdit comes first, so an edit in progress is part of the kept image.
    Globals::EvMan().Send(ev::FinishEdit);
    if (recovery_)
        recovery_->KeepNow(CurrentRecovery(), main_.IsModified());
    // From now on AskSaveChanges answers true without asking, and Tick no longer updates the
    // recovery record.
    changesKept_ = true;
}

void cuiMain::UpdateTitle()
{
    // "[*]" is where the window shows its modified mark.
    const QString title = QFile::decodeName(QByteArray::fromStdString(main_.DocumentName())) + "[*] - " +
                          FromCp1252(Lang().Line("GI_Sys_AppTitle", 0));
    window_.setWindowTitle(title);
    // The modified flag fills the "[*]" mark in the title.
    window_.setWindowModified(main_.Modified());
}

void cuiMain::FollowLanguageInToolkit()
{
    toolkit_.Use(Lang().Line("GI_Sys_Locale"));
    // A title that ends with this name is shown as it is; any other gets it appended.
    QApplication::setApplicationDisplayName(FromCp1252(Lang().Line("GI_Sys_AppTitle", 0)));
}

void cuiMain::ChangeModel(int modelType)
{
    // Choosing the model already in use asks nothing and changes nothing.
    if (modelType == main_.ModelType())
        return;
    if (ShowAppMessage(Lang().Body("GI_AppMess_ChangeModel"), mb::OkCancel | mb::IconExclamation) != mb::IdOk)
        return;
    main_.StartModel(modelType);
    // The tree is rebuilt for the new model, and the channel window is reset to it.
    RebuildTree();
    Globals::EvMan().Send(ev::MchWindowReset);
}

void cuiMain::ChooseLanguage()
{
    // The window opens with the language in use; only a changed number, confirmed with OK, leads
    // to ChangeLanguage.
    cuiLanguage::Open(&window_, settings_, main_.Language(), [this] { ChangeLanguage(); }, &window_.Images().tree);
}

void cuiMain::ChangeLanguage()
{
    Globals::EvMan().Send(ev::FinishEdit);
    // When the controller refuses the number, settings go back to the language in use and nothing
    // is rebuilt.
    if (!main_.ChangeLanguage(settings_.language)) {
        settings_.language = main_.Language();
        return;
    }
    FollowLanguageInToolkit();
    // Menu, tool bar, tree and title are rebuilt in the new language, and the tree pane is widened
    // to fit the new labels.
    menu_->Build();
    toolBar_->Build();
    sheetController_.columnWidthReset = true;
    RebuildTree();
    panes_->WidenTree(tree_->LabelsWidth());
    UpdateTitle();
    menu_->Refresh();
    toolBar_->Refresh();
    Globals::EvMan().Send(ev::MchWindowRebuild);
}

int cuiMain::ModelType() const
{
    return main_.ModelType();
}

void cuiMain::FontSizeChanged()
{
    // The controller task opens the page again with the new size; the panes beside it follow.
    CloseSheet();
    Globals::EvMan().Send(ev::RefreshMenu);
    Globals::EvMan().Send(ev::MchWindowRebuild);
    if (settings_.bankPageShowing)
        Globals::EvMan().Post(ev::MchPaneShowHide, 0, ev::PaneHidden);
    Globals::EvMan().Send(ev::HelpPaneZoom);
}

void cuiMain::PageOptionChanged()
{
    // The controller task opens the page again, with its rows as the settings now say.
    CloseSheet();
    Globals::EvMan().Send(ev::RefreshMenu);
}

void cuiMain::ShowHelpContents()
{
    help_->Access().ShowContents();
}

std::string cuiMain::DefaultFolder() const
{
    return settings_.currentDirectory;
}

bool cuiMain::AskSaveChanges(bool anotherFile)
{
    // Changes already kept for recovery count as handled, so the close or replacement goes ahead
    // without a question.
    if (changesKept_)
        return true;
    Globals::EvMan().Send(ev::FinishEdit);
    if (!main_.IsModified())
        return true;
    const int answer = ShowAppMessage(SaveChangesQuestion(anotherFile, main_.DocumentName()),
                                      mb::YesNoCancel | mb::IconExclamation);
    if (answer == mb::IdYes)
        // Saved under its own name, the file about to be reopened would hold the changes.
        return Save(anotherFile);
    // No discards the changes and returns true; Cancel, or any other answer, returns false and the
    // caller stops.
    return answer == mb::IdNo;
}

void cuiMain::NewDocument()
{
    if (!AskSaveChanges(false))
        return;
    CloseSheet();
    main_.NewDocument();
    ShowReplacedDocument();
}

void cuiMain::ShowReplacedDocument()
{
    // Bank names are posted first, then the history restarts and the tree is rebuilt. TreeRebuilt
    // makes OnEvent prune the tree again, and the channel window is reset.
    PostBankNames();
    AfterDocumentLoaded();
    Globals::EvMan().Send(ev::TreeRebuilt);
    Globals::EvMan().Send(ev::MchWindowReset);
}

void cuiMain::PostBankNames()
{
    // Under the same condition as BuildBankBranch there are no per-bank nodes, so no names are
    // posted.
    if (Lang().Line(treekeys::BankOperation, 0) == treekeys::NoBankOperation)
        return;
    const std::uint8_t* image = main_.Document().current.Data();
    // Always MaxBanks names, whatever BankCount the model has.
    for (int bank = 0; bank < MaxBanks; ++bank)
        Globals::EvMan().PostText(ev::SetBankNodeText, 0, bank, BankNodeLabel(image, bank));
}

void cuiMain::OpenDocument()
{
    Globals::EvMan().Send(ev::FinishEdit);
    if (const auto path = fileDialogs_->AskOpen(&window_, {DefaultFolder(), ""}))
        OpenFile(*path);
}

void cuiMain::CompareWithFile()
{
    Globals::EvMan().Send(ev::FinishEdit);
    const auto path = fileDialogs_->AskOpen(&window_, {DefaultFolder(), ""});
    if (!path)
        return;
    DocumentImages file;
    // The file is read into separate images. If it cannot be opened, no comparison is shown and
    // the document is untouched.
    if (!OpenComparedFile(file, *path, ProgramDirectory(), main_.ModelType()).Ok())
        return;
    // The comparison is current image against file, each with its own model, titled with the file
    // name alone.
    Comparison().ShowFileComparison(
        CompareImages({main_.Document().current, main_.ModelType()}, {file.current, file.modelType}),
        std::filesystem::path(*path).filename().string());
}

ComparisonWindow& cuiMain::Comparison()
{
    // The window is made on first use and kept. Picking one of its rows goes to that cell through
    // GoToCell.
    if (!comparison_)
        comparison_ = std::make_unique<ComparisonWindow>(&window_, *fileDialogs_, DefaultFolder(),
                                                         [this](const DifferenceRow& row) {
                                                             GoToCell(row.descriptor, row.category, row.cell, row.argument);
                                                         });
    return *comparison_;
}

void cuiMain::GoToCell(const std::string& descriptor, std::uint32_t category, std::uint32_t cell, std::int32_t argument)
{
    ShowSheet(descriptor);
    // The tree follows without sending a change signal, so the page is not opened a second time.
    if (QTreeWidgetItem* node = tree_ ? tree_->FindPage(descriptor) : nullptr) {
        const QSignalBlocker quiet(tree_);
        tree_->setCurrentItem(node);
    }
    // sheet_ exists here because ShowSheet above has just set it.
    sheet_->FocusMatching(category, cell, argument);
    window_.activateWindow();
    sheet_->Grid().setFocus();
}

bool cuiMain::CanUndo() const { return main_.Changes().CanUndo(); }

bool cuiMain::CanRedo() const { return main_.Changes().CanRedo(); }

std::optional<StepPlace> cuiMain::UndoPlace() { return main_.Changes().UndoPlace(); }

std::optional<StepPlace> cuiMain::RedoPlace() { return main_.Changes().RedoPlace(); }

void cuiMain::Undo() { WalkHistory(true); }

void cuiMain::Redo() { WalkHistory(false); }

void cuiMain::WalkHistory(bool undo)
{
    Globals::EvMan().Send(ev::FinishEdit);
    const std::optional<StepPlace> step = undo ? main_.Undo() : main_.Redo();
    if (!step)
        return;
    // The page showing stays when it shows the change; bytes no page shows leave it as it is.
    const std::string showing = sheet_ ? sheet_->Descriptor() : std::string();
    // If any target is on the page that is showing, that page and target are used. Otherwise the
    // first target's page opens. With no targets at all, the showing page is rebuilt so it shows
    // the restored values.
    const auto here = std::find_if(step->targets.begin(), step->targets.end(),
                                   [&showing](const CellTarget& target) { return target.descriptor == showing; });
    const CellTarget* target = here != step->targets.end() ? &*here : step->targets.empty() ? nullptr : &step->targets.front();
    if (target)
        GoToCell(target->descriptor, target->category, target->cell, target->argument);
    else if (sheet_)
        ShowSheet(showing);
    // Undo and redo availability has changed, so the menu and tool bar are refreshed.
    RefreshCommands();
}

void cuiMain::FollowImage()
{
    PostBankNames();
    WarningCheck();
    Globals::EvMan().Send(ev::MchWindowRefresh);
}

void cuiMain::FollowStep(const DocumentChange& change)
{
    // Only undo and redo are handled here; other callers refresh themselves, as ApplyImport calls
    // FollowImage.
    if (change.kind == ChangeKind::Undo || change.kind == ChangeKind::Redo)
        FollowImage();
}

void cuiMain::RefreshCommands()
{
    Globals::EvMan().Send(ev::RefreshMenu);
    Globals::EvMan().Send(ev::RefreshToolbar);
}

void cuiMain::ExportChannels()
{
    Globals::EvMan().Send(ev::FinishEdit);
    // The proposed name is the document name with ".csv": "memory.xyz" gives "memory.csv", and a
    // name with no extension gets one added.
    const std::string proposed = std::filesystem::path(main_.DocumentName()).replace_extension(ChannelFileSuffix).string();
    const auto chosen = fileDialogs_->AskSaveChoice(&window_, {DefaultFolder(), proposed, ChannelFiles});
    if (!chosen)
        return;
    const char delimiter = chosen->filter == SemicolonFilter ? CsvSemicolon : CsvComma;
    if (!WriteChannelFile(main_.Document().current, main_.ModelType(), delimiter, chosen->path))
        ShowAppMessage(PathMessage(ChannelFileUnwritten, chosen->path), mb::Ok | mb::IconStop);
}

void cuiMain::ImportChannels()
{
    Globals::EvMan().Send(ev::FinishEdit);
    const auto path = fileDialogs_->AskOpen(&window_, {DefaultFolder(), "", ChannelFilesOpen});
    if (!path)
        return;
    // The file is read as raw bytes; if it cannot be read, a message names the path and nothing
    // changes.
    const std::optional<std::string> text = ReadFileBytes(*path);
    if (!text) {
        ShowAppMessage(PathMessage(ChannelFileUnreadable, *path), mb::Ok | mb::IconStop);
        return;
    }
    const CsvTable table = ReadCsv(*text);
    // Only an import that the dialog returns is applied.
    if (const std::optional<ChannelImport> import = AskChannelImport(&window_, main_.Document(), table, std::nullopt))
        ApplyImport(*import);
}

void cuiMain::ChannelsCopied(ChannelSpan span)
{
    channelClipboard_.Copied(main_.Document().current, main_.ModelType(), span);
}

bool cuiMain::PasteChannels(int index, const std::function<bool()>& mayOverwrite)
{
    // false tells the caller that no foreign table was on the clipboard. true means the paste was
    // handled here, whether it was applied, shown with errors, or turned down at the overwrite
    // question.
    const std::optional<CsvTable> table = channelClipboard_.ForeignTable();
    if (!table)
        return false;
    const std::uint8_t* image = main_.Document().current.Data();
    // The absolute index is split into a bank and a slot within it: index 130 in a bank whose
    // first channel is 100 gives slot 30.
    const int bank = BankOfIndex(image, index);
    const ImportTarget target{ImportPlacement::AtSlot, bank, index - BankFirst(image, bank)};
    const ChannelImport import = PlanChannelImport(main_.Document(), *table, target);
    // With errors, the import dialog opens on this table and slot instead of applying anything.
    if (import.HasErrors())
        AskChannelImport(&window_, main_.Document(), *table, target);
    else if (!OverwritesChannels(main_.Document().current, import) || mayOverwrite())
        ApplyImport(import);
    return true;
}

void cuiMain::ApplyImport(const ChannelImport& import)
{
    // A failed apply leaves no history step and no refresh.
    if (!ApplyChannelImport(main_.Document(), import))
        return;
    // Each import becomes one undo step, named after the imported channels.
    main_.CommitAction(ImportStepName(import.channels));
    FollowImage();
    // The zero timer reopens the page after the current event handling ends, so the sheet is not
    // destroyed inside a call that may have come from it.
    QTimer::singleShot(0, this, [this] {
        // A copy: showing the page again destroys the sheet that holds the descriptor.
        if (const std::string showing = sheet_ ? sheet_->Descriptor() : std::string(); !showing.empty())
            ShowSheet(showing);
        RefreshCommands();
    });
}

void cuiMain::OpenRecent(int index)
{
    // An index with no stored path does nothing.
    if (const std::string path = settings_.recent.Path(index); !path.empty())
        OpenFile(path);
}

bool cuiMain::OpenFile(const std::string& path)
{
    // When the chosen file is the open document itself, Yes to saving asks for a new name, so the
    // file being reopened keeps its saved content.
    if (!AskSaveChanges(IsDocumentPath(path, main_.FileName(), DefaultFolder())))
        return false;
    CloseSheet();
    UnpackReport unread;
    // If opening fails, false comes back with the page closed; Tick opens one again.
    if (!main_.Session().Open(path, &unread).Ok())
        return false;
    TakeFileName(path);
    // The opened file's model becomes the model in the settings.
    FollowDocumentModel();
    AfterDocumentLoaded();
    Globals::EvMan().Send(ev::TreeRebuilt);
    Globals::EvMan().Send(ev::MchWindowReset);
    // Lists the file could not unpack are reported last, after the new document is showing.
    ShowUnreadLists(unread);
    return true;
}

bool cuiMain::FollowDocumentModel()
{
    // Returns true only when the model differs, and stores it in that case.
    if (settings_.modelType == main_.ModelType())
        return false;
    settings_.modelType = main_.ModelType();
    return true;
}

void cuiMain::AfterDocumentLoaded()
{
    // The history restarts, so undo cannot step back into the previous document.
    main_.RestartHistory();
    RebuildTree();
    Globals::EvMan().Send(ev::SettingsChanged);
}

void cuiMain::SaveDocument(bool askName)
{
    Save(askName);
}

bool cuiMain::Save(bool askName)
{
    Globals::EvMan().Send(ev::FinishEdit);
    std::string path = main_.FileName();
    // Save As, or a document never saved, asks for a path; cancelling returns false.
    if (askName || path.empty()) {
        const auto chosen = fileDialogs_->AskSave(&window_, {DefaultFolder(), main_.DocumentName()});
        if (!chosen)
            return false;
        path = *chosen;
    }
    return SaveTo(path);
}

bool cuiMain::SaveTo(const std::string& path)
{
    // If the target check or the write fails, the file name, saved state and recent list stay as
    // they were.
    if (!CheckSaveTarget(path).Ok() || !SaveCloneFile(main_.Document(), path).Ok())
        return false;
    TakeFileName(path);
    Globals::EvMan().Send(ev::SettingsChanged);
    return true;
}

void cuiMain::TakeFileName(const std::string& path)
{
    // The saved file's folder becomes the dialogs' default folder, and the path moves to the front
    // of the recent list.
    settings_.currentDirectory = std::filesystem::path(path).parent_path().string();
    main_.SetFileName(path);
    main_.MarkSaved();
    settings_.recent.AddFront(path);
}

void cuiMain::Exit()
{
    window_.close();
}

cuiPrinter& cuiMain::Printer()
{
    if (!printer_) {
        // The printer builds its own sheets on hosts it supplies, with the same overlay and tree
        // images as the screen.
        const auto makeSheet = [this](QWidget* host, const std::string& descriptor) {
            return CreateSheet(host, descriptor, Lang(), &window_.Images().tree);
        };
        printer_ = std::make_unique<cuiPrinter>(&window_, Lang(), makeSheet, settings_.fontSizePrinter,
                                                &window_.Images().toolbar);
    }
    return *printer_;
}

void cuiMain::Print(bool all)
{
    cuiPrinter& printer = Printer();
    if (!all) {
        // Printing the current page with no page open does nothing.
        if (sheet_)
            printer.Print(false, sheet_->Descriptor());
        return;
    }
    // The tree's pages in its order; the printer leaves out the pages that do not print.
    printer.Sheets() = tree_->Pages();
    printer.Print(true, "");
}

bool cuiMain::CurrentPagePrints() const
{
    return sheet_ && sheet_->Printable();
}

void cuiMain::CloneRead()
{
    if (!AskSaveChanges(false))
        return;
    // The callback runs when the read ends. A read image has no file name and counts as modified,
    // so closing asks to save it.
    main_.Session().Commands().Read([this](FlowResult result) {
        if (!result.Ok())
            return;
        CloseSheet();
        main_.SetFileName({});
        main_.MarkModified();
        const bool otherModel = FollowDocumentModel();
        AfterDocumentLoaded();
        Globals::EvMan().Send(ev::TreeRebuilt);
        // The channel window is reset only when the radio's model differs from the one before.
        if (otherModel)
            Globals::EvMan().Send(ev::MchWindowReset);
    });
}

void cuiMain::CloneWrite()
{
    Globals::EvMan().Send(ev::FinishEdit);
    // An empty folder means no backup is read before the write.
    main_.Session().Commands().SetBackupFolder(settings_.backupBeforeWrite ? BackupFolder() : std::string());
    main_.Session().Commands().Write([this](FlowResult result) { AfterWrite(result); });
}

// The radio is asked first who it is: its serial number picks its backups.
void cuiMain::RestoreBackup()
{
    CloneCommands& commands = main_.Session().Commands();
    commands.Info([this, &commands](FlowResult result) {
        if (!result.Ok())
            return;
        const std::string folder = BackupFolder();
        const std::optional<std::string> path =
            AskBackup(&window_, ListBackups(folder, commands.InfoRecord()), RecordSerial(commands.InfoRecord()), folder);
        if (!path)
            return;
        // The image is kept in a member rather than a local, so it still exists while the restore,
        // which is given a reference to it, is running.
        restoring_ = std::make_unique<DocumentImages>();
        if (!OpenComparedFile(*restoring_, *path, ProgramDirectory(), main_.ModelType()).Ok())
            return;
        // The backup before the restore goes to the same folder the backup was chosen from.
        commands.SetBackupFolder(settings_.backupBeforeWrite ? folder : std::string());
        commands.Restore(*restoring_, [this](FlowResult written) { AfterWrite(written); });
    });
}

void cuiMain::AfterWrite(FlowResult result)
{
    if (!result.Ok())
        return;
    CloseSheet();
    // The radio is read back at once: only that shows what it really holds.
    CloneCommands& commands = main_.Session().Commands();
    commands.Verify([&commands](FlowResult verified) { ShowResult(VerifyResult(verified, commands)); });
}

bool cuiMain::ShowWritePreview(const PendingWrite& write)
{
    // The preview compares what the radio holds with what would be sent over the range, and names
    // the file LastBackup reports.
    return AskWritePreview(&window_, PreviewWrite(write.radio, write.sent, write.range, ProgramDirectory()),
                           main_.Session().Commands().LastBackup());
}

// A read stops at once; a write asks first, since it leaves the radio partly written.
void cuiMain::CancelClone()
{
    CloneCommands& commands = main_.Session().Commands();
    // With nothing busy there is nothing to cancel; a write that the user does not confirm goes
    // on.
    if (!main_.Session().Manager().IsBusy())
        return;
    if (commands.IsWriting() && !questions_.Confirm("GI_Mess_SafeWrite_ConfirmCancel"))
        return;
    commands.Cancel();
}

// Closing the window while the radio is busy offers the progress window's Cancel; the window
// stays, so that what the operation leaves is seen. A write asks its own question.
void cuiMain::OfferCancel()
{
    if (!main_.Session().Manager().IsBusy())
        return;
    // A write goes through CancelClone, which asks its own question; any other operation asks the
    // close question.
    if (main_.Session().Commands().IsWriting())
        CancelClone();
    else if (questions_.Confirm("GI_Mess_Close_CloneRunning"))
        main_.Session().Commands().Cancel();
}

// The two steps of a write that keeps a backup; nothing for any other operation.
std::string cuiMain::CloneStepText() const
{
    const CloneCommands& commands = main_.Session().Commands();
    if (commands.ReadingBackup())
        return Lang().Line("GI_Mess_SafeWrite_Steps", 0);
    if (commands.IsWriting() && !commands.LastBackup().empty())
        return Lang().Line("GI_Mess_SafeWrite_Steps", 1);
    return {};
}

bool cuiMain::EnterClonePassword()
{
    const std::optional<std::string> password = AskClonePassword(&window_);
    // Cancelling keeps the stored password and returns false.
    if (password)
        settings_.clonePassword = *password;
    return password.has_value();
}

void cuiMain::ChoosePort(int dialogKind)
{
    // The port is stored only when the dialog returns one; SettingsChanged then refreshes the menu
    // and tool bar through OnEvent.
    if (const std::optional<int> port = AskPort(&window_, static_cast<cuiPortDialog::Kind>(dialogKind), settings_.comPort)) {
        settings_.comPort = *port;
        Globals::EvMan().Send(ev::SettingsChanged);
    }
}

void cuiMain::CloneInfo()
{
    // The information window opens only after a successful info read.
    main_.Session().Commands().Info([this](FlowResult result) {
        if (result.Ok())
            cuiInformation::Open(&window_, FromCp1252(Lang().Line("GI_Sys_AppTitle", 0)), Lang(), "GI_Sheet_CloneInfo",
                                 &window_.Images().tree);
    });
}

void cuiMain::ShowStatus(const cmcEvent& event)
{
    if (!status_)
        return;
    QPalette colors = status_->palette();
    // The event carries the text colour in object and the background colour in value, as cell
    // colour numbers.
    colors.setColor(QPalette::WindowText, CellColorToQColor(static_cast<std::uint32_t>(event.object), colors));
    colors.setColor(QPalette::Window, CellColorToQColor(static_cast<std::uint32_t>(event.value), colors));
    status_->setPalette(colors);
    status_->setText(FromCp1252(event.Text()));
}

void cuiMain::OnEvent(void* context, const cmcEvent& event)
{
    // The context is the pointer given to AddListener in the constructor.
    auto* self = static_cast<cuiMain*>(context);
    switch (event.code) {
    case ev::SettingsChanged:
        self->FollowViewSettings();
        Globals::EvMan().Send(ev::RefreshMenu);
        Globals::EvMan().Send(ev::RefreshToolbar);
        break;
    case ev::ShowAbout:
        ShowAboutBox(&self->window_);
        break;
    case ev::StatusText:
        self->ShowStatus(event);
        break;
    case ev::TreeRebuilt:
        // A rebuilt tree is pruned again for the model and image; before BuildUI there is no tree
        // to prune.
        if (self->tree_)
            self->PruneTree();
        break;
    case ev::OpenMaintenanceWindowA:
    case ev::OpenMaintenanceWindowB:
    case ev::OpenImageComparison:
    case ev::TakeSnapshot:
        self->OnMaintenanceEvent(event);
        break;
    default:
        break;
    }
}

void cuiMain::OnMaintenanceEvent(const cmcEvent& event)
{
    switch (event.code) {
    case ev::OpenImageComparison:
        // The snapshot is compared with the current image, and the current image then becomes the
        // new snapshot, so the next comparison shows only later changes.
        Comparison().ShowSnapshotComparison(
            CompareImages({main_.Snapshot(), main_.ModelType()}, {main_.Document().current, main_.ModelType()}));
        main_.TakeSnapshot(main_.Document().current);
        break;
    case ev::TakeSnapshot:
        main_.TakeSnapshot(main_.Document().current);
        break;
    default:
        // The maintenance windows are not part of this program.
        ShowStatusAlert(Lang().Line(NoMaintenanceKey, 0));
        break;
    }
}

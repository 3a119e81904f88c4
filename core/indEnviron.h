#pragma once
// The settings object: the single-instance guard, the user's settings read at start and
// written back at the orderly end of a first instance, and run-time state that several windows
// share. The other parts of the program read and write the fields directly.
//
// The settings live in a per-user file standing in for the registry (platform/SettingsFile.h);
// key paths below are relative to the program's root ("Software\Quib\Dravix").
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "base/Placement.h"
#include "core/cmcRecent.h"
#include "platform/InstanceLock.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"

// Bounds and sheet state of one tool window; only the bounds and the window state are stored
// (key "EditForm Position", values "<name>_Left" and so on).
struct datWindowPosition {
    std::string name; // the overlay key of the window's sheet
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The sheet's focused column and row, its left column and top row: -1 when unknown.
    int focusColumn = -1;
    int focusRow = -1;
    int leftColumn = -1;
    int topRow = -1;
    int state = 0;
    int open = 0;
};

// Docked bounds of a pane.
struct datDockBounds {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

class indEnviron {
public:
    static constexpr int ValidMark = 753951; // "BBT" of settings worth reading and writing
    static constexpr int RecentCapacity = 10;

    // Takes the single-instance lock named `mutexName`; a first instance reads the settings
    // stored under `root`, or applies the defaults, whose main-window bounds come from
    // `primaryWorkArea` (the primary screen's work area). `folders` says where per-user files
    // live; tests pass their own.
    indEnviron(const std::string& mutexName, const std::string& root, const ScreenRect& primaryWorkArea,
               const UserFolders& folders = UserFolders::FromEnvironment());
    // A first instance with valid settings writes them back; then the lock is released.
    ~indEnviron();
    indEnviron(const indEnviron&) = delete;
    indEnviron& operator=(const indEnviron&) = delete;

    bool IsFirstInstance() const { return firstInstance_; }
    bool IsValid() const { return validityMark == ValidMark; }

    // The record of a tool window: from this run, else (with valid settings) from the store
    // when all five stored values exist; nullptr otherwise. The record stays valid for the life
    // of this object.
    datWindowPosition* FindWindowPosition(const std::string& name);
    // Takes over every value of `position` into the record of its name, which becomes first.
    void StoreWindowPosition(const datWindowPosition& position);

    // Direct access to the per-user store. ReadInteger gives -1 when the key or value is
    // missing or not an integer; ReadBinary gives nothing when it is missing or not raw bytes.
    int ReadInteger(const std::string& keyPath, const std::string& valueName) const;
    std::optional<std::vector<uint8_t>> ReadBinary(const std::string& keyPath, const std::string& valueName) const;
    // All false when the store could not be written.
    bool WriteInteger(const std::string& keyPath, const std::string& valueName, int value);
    bool DeleteKey(const std::string& keyPath, const std::string& subkey);
    // Many values at once (the column widths of a sheet), written to the file once.
    struct IntegerValue {
        std::string keyPath;
        std::string valueName;
        int value;
    };
    bool WriteIntegers(const std::vector<IntegerValue>& values);

    // Stored settings, by key and value name.
    // "Global"
    int validityMark = 0;          // "BBT"
    int comPort = 0;               // "ComPort", 1 .. 256
    int comSpeedHigh = 0;          // "ComSpeedHigh", 0 or 1
    std::string currentDirectory;  // "Current Directory"
    int mchView = 0;               // "MCH View"
    int dockFloatCheck = 0;        // "DockFloatCheck"
    int alignCheck = 0;            // "AlignCheck"
    int floatingCheck = 0;         // "FloatingCheck"
    int pHelpAlignCheck = 0;       // "PHelp AlignCheck", never 0 after start
    int pHelpFloatingCheck = 0;    // "PHelp FloatingCheck"
    int pHelpView = 1;             // "PHelp View"
    // "Recent File List"
    cmcRecent recent{RecentCapacity}; // "Recent0" .. "Recent9"
    // "View Option"
    int fontSizePercentage = 0;    // "FontSize Percentage", 25 .. 1000
    int toolbarVisible = 0;        // "Toolbar Visible", 0 or 1
    int fontSizePrinter = 0;       // "FontSize Printer", 8 .. 12
    int showUnavailable = 0;       // "Show Unavailable", 0 or 1: rows of settings without a place
    int backupBeforeWrite = 1;     // "Backup Before Write", 0 or 1: a clone write keeps the radio's memory first
    // "Window Position"
    int mainLeft = 0;              // "Left", "Top", "Width", "Height": normal bounds of the main window
    int mainTop = 0;
    int mainWidth = 0;
    int mainHeight = 0;
    int splitterV = 0;             // "SplitterV"
    datDockBounds dockMemWin;      // "DockMemWinTop", "...Left", "...Height", "...Width"
    datDockBounds dockMchWin;      // "DockMchWin..."
    datDockBounds dockPHelpWin;    // "DockPHelpWin..."
    int floatPHelpWinHeight = 0;   // "FloatPHelpWinHeight"
    int floatPHelpWinWidth = 0;    // "FloatPHelpWinWidth"
    int sMemWinHeight = 0;         // "S_MemWinHeight" and the other remembered heights; 0: none
    int sMemWinHeightWithMch = 0;
    int sMemWinHeightWithHelp = 0;
    int sMemWinHeightWithMchAndHelp = 0;
    int sMchWinHeight = 0;
    int sMchWinHeightWithHelp = 0;
    int sHelpWinHeight = 0;
    int sHelpWinHeightWithMch = 0;
    // "Setup"
    int modelType = 0;             // "ModelType"
    int language = 0;              // "Language"

    // Run-time state, never stored.
    std::string clonePassword;     // 1 to 16 characters once entered
    bool mchWinDocks = true;       // not "FloatingCheck"
    bool pHelpDocks = true;        // not "PHelp FloatingCheck"
    bool bankPageShowing = false;
    bool contentPageShowing = false;
    bool mchWindowOpened = false;
    bool helpPaneOpened = false;
    bool sheetBeingBuilt = false;
    bool closing = false;

private:
    template <typename Visitor>
    void VisitStored(Visitor& visit);
    void ReadStored(const ScreenRect& primaryWorkArea);
    void ApplyDefaults(const ScreenRect& primaryWorkArea);
    void WriteStored();
    // Loads the store, lets `change` edit it and saves it once when `change` returns true.
    bool ChangeStore(const std::function<bool(SettingsTree&)>& change);

    InstanceLock lock_;
    SettingsFile file_;
    bool firstInstance_ = false;
    std::list<datWindowPosition> positions_; // most recently used first
};

/*
 * Holds the program's settings and its single-instance lock. VisitStored lists every stored value
 * with its key, its name and a read filter, and both the reader and the writer walk that list, so
 * reading and writing use the same names in the same order. The constructor takes the lock and,
 * only for a first instance, reads the store, falling back to defaults when a value is missing or
 * the validity mark differs; the destructor writes back under the same condition. Tool-window
 * positions are cached in a list that is filled on demand and written with the rest. Every other
 * read or write goes straight to the file, and ChangeStore does each change as one load, edit and
 * save.
 */
#include "core/indEnviron.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* GlobalKey = "Global";
constexpr const char* RecentKey = "Recent File List";
constexpr const char* ViewKey = "View Option";
constexpr const char* WindowKey = "Window Position";
constexpr const char* SetupKey = "Setup";
constexpr const char* EditFormKey = "EditForm Position";

// The stored values of a window position record, joined to the window name with "_".
constexpr std::pair<const char*, int datWindowPosition::*> PositionValues[] = {
    {"Left", &datWindowPosition::left},   {"Top", &datWindowPosition::top},
    {"Width", &datWindowPosition::width}, {"Height", &datWindowPosition::height},
    {"WindowState", &datWindowPosition::state},
};

std::string PositionValueName(const std::string& window, const char* value)
{
    return window + '_' + value;
}

// Index 0 gives "Recent0"; the recent list uses indexes up to its capacity minus one.
std::string RecentValueName(int index)
{
    return "Recent" + std::to_string(index);
}

// Read filters map a stored integer into the field's range: ComPort 0 becomes 1 and 300 becomes
// 256, while -5 becomes 0 through PositiveAsOne but 1 through NonZeroAsOne.
int AsStored(int value) { return value; }
int ClampComPort(int value) { return std::clamp(value, 1, 256); }
int PositiveAsOne(int value) { return value > 0 ? 1 : 0; }
int NonZeroAsOne(int value) { return value != 0 ? 1 : 0; }
int ClampFontPercentage(int value) { return std::clamp(value, 25, 1000); }
int ClampPrinterFont(int value) { return std::clamp(value, 8, 12); }

using OnRead = int (*)(int);

// Reads the values in the order visited; the first one missing or of another type stops the
// reading, and everything visited after it keeps its value.
struct StoredReader {
    const SettingsTree& tree;
    bool failed = false;

    void operator()(const char* key, const std::string& name, int& field, OnRead onRead = AsStored)
    {
        // After a failure no lookup happens: the value is empty, failed stays true and the field
        // is left alone.
        std::optional<int32_t> value = failed ? std::nullopt : tree.Integer(key, name);
        failed = !value;
        if (value)
            field = onRead(*value);
    }
    void operator()(const char* key, const std::string& name, std::string& field)
    {
        std::optional<std::string> value = failed ? std::nullopt : tree.String(key, name);
        failed = !value;
        if (value)
            field = std::move(*value);
    }
    // Every value, empty ones included, goes to the back: equal texts merge into one entry.
    void operator()(const char* key, cmcRecent& list)
    {
        // A missing Recent value stops both the list and the whole read, so ReadStored applies the
        // defaults, which clear the list.
        for (int i = 0; i < list.Capacity(); ++i) {
            std::string path;
            (*this)(key, RecentValueName(i), path);
            if (failed)
                return;
            // Empty values merge like any equal texts: three paths followed by seven empty values
            // give four entries.
            list.AddBack(path);
        }
    }
};

struct StoredWriter {
    SettingsTree& tree;

    // The read filter is ignored here; the field is written as it stands.
    void operator()(const char* key, const std::string& name, int& field, OnRead = AsStored)
    {
        tree.Set(key, name, SettingsValue::MakeInteger(field));
    }
    void operator()(const char* key, const std::string& name, std::string& field)
    {
        tree.Set(key, name, SettingsValue::MakeString(field));
    }
    // All ten values, the missing entries as empty strings.
    void operator()(const char* key, cmcRecent& list)
    {
        // Path gives empty for indexes past Count, so every Recent value is rewritten and a stale
        // one is cleared.
        for (int i = 0; i < list.Capacity(); ++i)
            tree.Set(key, RecentValueName(i), SettingsValue::MakeString(list.Path(i)));
    }
};

} // namespace

// The stored values in the order they are read.
template <typename Visitor>
void indEnviron::VisitStored(Visitor& visit)
{
    // The mark comes first but is only judged after the walk through IsValid, so a file with a
    // different mark is replaced by the defaults even when every value is present.
    visit(GlobalKey, "BBT", validityMark);
    visit(GlobalKey, "ComPort", comPort, ClampComPort);
    visit(GlobalKey, "ComSpeedHigh", comSpeedHigh, PositiveAsOne);
    visit(GlobalKey, "Current Directory", currentDirectory);
    visit(GlobalKey, "MCH View", mchView);
    visit(GlobalKey, "DockFloatCheck", dockFloatCheck);
    visit(GlobalKey, "AlignCheck", alignCheck);
    visit(GlobalKey, "FloatingCheck", floatingCheck);
    visit(GlobalKey, "PHelp AlignCheck", pHelpAlignCheck);
    visit(GlobalKey, "PHelp FloatingCheck", pHelpFloatingCheck);
    visit(GlobalKey, "PHelp View", pHelpView);
    visit(RecentKey, recent);
    visit(ViewKey, "FontSize Percentage", fontSizePercentage, ClampFontPercentage);
    visit(ViewKey, "Toolbar Visible", toolbarVisible, NonZeroAsOne);
    visit(ViewKey, "FontSize Printer", fontSizePrinter, ClampPrinterFont);
    visit(ViewKey, "Show Unavailable", showUnavailable, NonZeroAsOne);
    visit(ViewKey, "Backup Before Write", backupBeforeWrite, NonZeroAsOne);
    visit(WindowKey, "Left", mainLeft);
    visit(WindowKey, "Top", mainTop);
    visit(WindowKey, "Width", mainWidth);
    visit(WindowKey, "Height", mainHeight);
    visit(WindowKey, "SplitterV", splitterV);
    // Each pane stores four values named from its prefix, such as "DockMchWinTop", read and
    // written in the order top, left, height, width.
    const std::pair<const char*, datDockBounds*> docks[] = {
        {"DockMemWin", &dockMemWin}, {"DockMchWin", &dockMchWin}, {"DockPHelpWin", &dockPHelpWin}};
    for (const auto& [prefix, bounds] : docks) {
        const std::string name = prefix;
        visit(WindowKey, name + "Top", bounds->top);
        visit(WindowKey, name + "Left", bounds->left);
        visit(WindowKey, name + "Height", bounds->height);
        visit(WindowKey, name + "Width", bounds->width);
    }
    visit(WindowKey, "FloatPHelpWinHeight", floatPHelpWinHeight);
    visit(WindowKey, "FloatPHelpWinWidth", floatPHelpWinWidth);
    visit(WindowKey, "S_MemWinHeight", sMemWinHeight);
    visit(WindowKey, "S_MemWinHeightWithMCH", sMemWinHeightWithMch);
    visit(WindowKey, "S_MemWinHeightWithHelp", sMemWinHeightWithHelp);
    visit(WindowKey, "S_MemWinHeightWithMCHandHelp", sMemWinHeightWithMchAndHelp);
    visit(WindowKey, "S_MchWinHeight", sMchWinHeight);
    visit(WindowKey, "S_MchWinHeightWithHelp", sMchWinHeightWithHelp);
    visit(WindowKey, "S_HelpWinHeight", sHelpWinHeight);
    visit(WindowKey, "S_HelpWinHeightWithMCH", sHelpWinHeightWithMch);
    visit(SetupKey, "ModelType", modelType);
    visit(SetupKey, "Language", language);
}

// The lock goes in the runtime folder when one is given, else under the settings root; the
// settings file is always under the config folder's root.
indEnviron::indEnviron(const std::string& mutexName, const std::string& root, const ScreenRect& primaryWorkArea,
                       const UserFolders& folders)
    : lock_(folders.runtime.empty() ? RootFolder(folders.config, root) : folders.runtime, mutexName)
    , file_(RootFolder(folders.config, root))
{
    // Only another holder of the lock makes this a second instance: a lock that cannot be made
    // at all (no writable folder) must not keep the program from starting.
    firstInstance_ = lock_.GetState() != InstanceLock::State::HeldElsewhere;
    // A second instance reads nothing: its fields keep their member initialisers, its mark stays
    // invalid, and its destructor writes nothing.
    if (firstInstance_)
        ReadStored(primaryWorkArea);
    // Derived for both instances, from whatever was read, defaulted or initialised.
    mchWinDocks = !floatingCheck;
    pHelpDocks = !pHelpFloatingCheck;
    // ApplyDefaults does not set this field, so a 0 that was read, or left from the initialiser,
    // is turned into 2 here.
    if (pHelpAlignCheck == 0)
        pHelpAlignCheck = 2;
}

indEnviron::~indEnviron()
{
    // Settings that are still invalid are never written, which leaves the store as it was.
    if (firstInstance_ && IsValid())
        WriteStored();
}

void indEnviron::ReadStored(const ScreenRect& primaryWorkArea)
{
    const SettingsTree stored = file_.Load();
    StoredReader reader{stored};
    VisitStored(reader);
    // Defaults overwrite only the fields ApplyDefaults sets; values read before the failure into
    // other fields, such as alignCheck or the dock bounds, are kept.
    if (reader.failed || !IsValid())
        ApplyDefaults(primaryWorkArea);
}

void indEnviron::ApplyDefaults(const ScreenRect& primaryWorkArea)
{
    // Setting the mark makes the defaults count as valid, so they are written back at the end of
    // the run.
    validityMark = ValidMark;
    comPort = 1;
    comSpeedHigh = 1;
    currentDirectory.clear();
    clonePassword.clear();
    recent.Clear();
    fontSizePercentage = 80;
    toolbarVisible = 1;
    fontSizePrinter = 10;
    showUnavailable = 0;
    backupBeforeWrite = 1;
    // At most 1024 x 768 and 90 % of the work area, centred across, at 30 % of the free height.
    const int workWidth = primaryWorkArea.Width();
    const int workHeight = primaryWorkArea.Height();
    // For a 1920 x 1040 work area at (0, 0): the width is min(1728, 1024) = 1024, the height
    // min(936, 768) = 768, left (1920 - 1024) / 2 = 448 and top (1040 - 768) * 3 / 10 = 81.
    mainWidth = std::min(workWidth * 9 / 10, 1024);
    mainHeight = std::min(workHeight * 9 / 10, 768);
    mainLeft = primaryWorkArea.left + (workWidth - mainWidth) / 2;
    mainTop = primaryWorkArea.top + (workHeight - mainHeight) * 3 / 10;
    splitterV = 180;
    modelType = 0;
    language = 0;
    mchView = 0;
    dockFloatCheck = 0;
    pHelpFloatingCheck = 0;
}

void indEnviron::WriteStored()
{
    // Values of other keys, and of windows not looked up in this run, stay as they are.
    ChangeStore([this](SettingsTree& tree) {
        // Cached positions follow the VisitStored values, and only their five PositionValues
        // members are written; the sheet's focus, scroll and open fields are never stored.
        StoredWriter writer{tree};
        VisitStored(writer);
        for (const datWindowPosition& position : positions_)
            for (const auto& [value, member] : PositionValues)
                tree.Set(EditFormKey, PositionValueName(position.name, value),
                         SettingsValue::MakeInteger(position.*member));
        // Returning true lets ChangeStore save the file.
        return true;
    });
}

datWindowPosition* indEnviron::FindWindowPosition(const std::string& name)
{
    // A record from this run wins over the store and stays where it is in the list.
    auto found = std::find_if(positions_.begin(), positions_.end(),
                              [&](const datWindowPosition& position) { return position.name == name; });
    if (found != positions_.end())
        return &*found;
    // With invalid settings the store is not consulted, so a name not seen in this run gives
    // nullptr.
    if (!IsValid())
        return nullptr;
    // Each name not yet cached loads the whole file again.
    const SettingsTree stored = file_.Load();
    datWindowPosition position;
    position.name = name;
    for (const auto& [value, member] : PositionValues) {
        std::optional<int32_t> number = stored.Integer(EditFormKey, PositionValueName(name, value));
        // All five values must be present; if one is missing nothing is cached, so the next call
        // reads the file again.
        if (!number)
            return nullptr;
        position.*member = *number;
    }
    // std::list keeps element addresses while others are added or spliced, which keeps the
    // returned pointers valid.
    positions_.push_front(std::move(position));
    return &positions_.front();
}

void indEnviron::StoreWindowPosition(const datWindowPosition& position)
{
    auto found = std::find_if(positions_.begin(), positions_.end(),
                              [&](const datWindowPosition& record) { return record.name == position.name; });
    // A new name gets a default record at the front, and the copy below then fills in every field,
    // the name included.
    if (found == positions_.end())
        positions_.emplace_front();
    else
        positions_.splice(positions_.begin(), positions_, found); // the record keeps its address
    // The whole record is copied, so the focus, scroll and open fields also come from `position`,
    // although only five values are stored.
    positions_.front() = position;
}

int indEnviron::ReadInteger(const std::string& keyPath, const std::string& valueName) const
{
    return file_.Load().Integer(keyPath, valueName).value_or(-1);
}

std::optional<std::vector<uint8_t>> indEnviron::ReadBinary(const std::string& keyPath,
                                                           const std::string& valueName) const
{
    std::optional<std::string> data = file_.Load().Binary(keyPath, valueName);
    if (!data)
        return std::nullopt;
    return std::vector<uint8_t>(data->begin(), data->end());
}

bool indEnviron::ChangeStore(const std::function<bool(SettingsTree&)>& change)
{
    SettingsTree tree = file_.Load();
    // A change that returns false leaves the file unsaved and gives false; otherwise the result is
    // whether Save succeeded.
    return change(tree) && file_.Save(tree);
}

bool indEnviron::WriteInteger(const std::string& keyPath, const std::string& valueName, int value)
{
    return WriteIntegers({{keyPath, valueName, value}});
}

bool indEnviron::WriteIntegers(const std::vector<IntegerValue>& values)
{
    // All values go into one loaded tree and are saved with a single write of the file.
    return ChangeStore([&](SettingsTree& tree) {
        for (const IntegerValue& v : values)
            tree.Set(v.keyPath, v.valueName, SettingsValue::MakeInteger(v.value));
        return true;
    });
}

bool indEnviron::DeleteKey(const std::string& keyPath, const std::string& subkey)
{
    // The subkey is joined to keyPath, and the tree's DeleteKey result decides whether the file is
    // saved.
    return ChangeStore([&](SettingsTree& tree) { return tree.DeleteKey(JoinKeyPath(keyPath, subkey)); });
}

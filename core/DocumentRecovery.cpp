/*
 * Keeps a recovery copy of a modified document in a per-user folder. Each run writes one file
 * named by its id, guarded by an instance lock of the same id. Follow writes at most once per
 * interval while the document stays modified, and deletes the copy once it is not. TakeLeft finds
 * the oldest file of another run whose lock it can take, decodes it and holds that lock until
 * DropLeft removes both.
 */
#include "core/DocumentRecovery.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/InstanceLock.h"
#include "platform/WholeFile.h"

namespace fs = std::filesystem;

namespace {

constexpr char Extension[] = ".recovery";
constexpr mode_t PrivateFile = 0600; // unsaved documents are the user's alone
constexpr char ProgramFolder[] = "rt5064n";

void RemoveRun(const std::string& folder, const std::string& id)
{
    std::error_code ec;
    // Errors are ignored: either file may already be gone.
    fs::remove(folder + '/' + id + Extension, ec);
    fs::remove(folder + '/' + LockFileName(id), ec);
}

// The recovery files of the folder, oldest first.
std::vector<fs::path> RecoveryFiles(const std::string& folder)
{
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == Extension && entry.is_regular_file(ec))
            found.emplace_back(entry.last_write_time(ec), entry.path());
    // Pairs sort by write time first, so the oldest file is offered first; equal times fall back
    // to path order.
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    for (auto& [time, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

} // namespace

// An empty folder leaves path_ empty, so Write, Discard and TakeLeft do nothing.
DocumentRecovery::DocumentRecovery(std::string folder, std::string id)
    : folder_(std::move(folder)), path_(folder_.empty() ? std::string() : folder_ + '/' + id + Extension),
      lock_(std::make_unique<InstanceLock>(folder_, id))
{
}

DocumentRecovery::~DocumentRecovery()
{
    // A kept file keeps its lock file beside it, for the next start to take both.
    if (kept_.empty() && lock_->GetState() == InstanceLock::State::Held)
        RemoveRun(folder_, fs::path(path_).stem().string());
}

void DocumentRecovery::Follow(const RecoveryRecord& document, bool modified, int64_t nowMs)
{
    if (!modified) {
        Discard();
        return;
    }
    // Bytes already kept are never written again. After the first write, a change waits until
    // KeepIntervalMs has passed since the last write, and a later call picks it up.
    if (document.image == kept_ || (written_ && nowMs - lastWriteMs_ < KeepIntervalMs))
        return;
    Write(document);
    lastWriteMs_ = nowMs;
    written_ = true;
}

void DocumentRecovery::KeepNow(const RecoveryRecord& document, bool modified)
{
    // Unlike Follow, this ignores the interval and writes any change not yet kept at once.
    if (!modified)
        Discard();
    else if (document.image != kept_)
        Write(document);
}

void DocumentRecovery::Discard()
{
    // Nothing kept means there is no file of this run to remove.
    if (kept_.empty() || path_.empty())
        return;
    std::error_code ec;
    fs::remove(path_, ec);
    kept_.clear();
}

void DocumentRecovery::Write(const RecoveryRecord& document)
{
    // Writes only while this run holds its lock.
    if (path_.empty() || lock_->GetState() != InstanceLock::State::Held)
        return;
    // kept_ changes only when the replace succeeds. A failed write is therefore retried by
    // KeepNow, while Follow still waits the interval, because it stamps the time either way.
    if (ReplaceFile(path_, EncodeRecovery(document), PrivateFile) == FileReplace::Ok)
        kept_ = document.image;
}

std::optional<DocumentRecovery::Left> DocumentRecovery::TakeLeft()
{
    if (folder_.empty())
        return std::nullopt;
    for (const fs::path& path : RecoveryFiles(folder_)) {
        // This run's own file is skipped.
        if (path.string() == path_)
            continue;
        const std::string id = path.stem().string();
        auto lock = std::make_unique<InstanceLock>(folder_, id);
        // Held elsewhere: its program still runs and keeps its file up to date.
        if (lock->GetState() != InstanceLock::State::Held)
            continue;
        std::optional<RecoveryRecord> record = DecodeRecovery(ReadFileBytes(path.string()).value_or(std::string()));
        // A file whose bytes do not decode is deleted along with its lock (an unreadable file is
        // decoded as empty), and the search moves on to the next oldest.
        if (!record) {
            RemoveRun(folder_, id);
            continue;
        }
        leftPath_ = path.string();
        // The lock stays held until DropLeft, so no other run takes the same file in the meantime.
        leftLock_ = std::move(lock);
        return Left{path.string(), std::move(*record)};
    }
    return std::nullopt;
}

void DocumentRecovery::DropLeft()
{
    if (!leftPath_)
        return;
    RemoveRun(folder_, fs::path(*leftPath_).stem().string());
    leftPath_.reset();
    leftLock_.reset();
}

std::string RecoveryFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // XDG_STATE_HOME counts only when it is an absolute path; otherwise HOME's .local/state is
    // used. With neither, the folder is empty and recovery is off.
    if (state && state[0] == '/')
        return std::string(state) + '/' + ProgramFolder;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/" + ProgramFolder;
    return {};
}

std::string RecoveryId(int processId, int64_t startSeconds)
{
    // For example, start time 100 and process 42 give "100-42".
    return std::to_string(startSeconds) + '-' + std::to_string(processId);
}

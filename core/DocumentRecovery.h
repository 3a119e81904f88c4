#pragma once
// Keeps a document's unsaved changes in a recovery file, so that a crash, a kill or a power cut
// loses none of them, and finds what an earlier run left. Every running program has a file of
// its own in the recovery folder ("<id>.recovery"), and holds a lock beside it ("<id>.lock") for
// as long as it runs: a file whose lock nobody holds was left by a program that ended without
// removing it, and the lock then taken keeps a second program from offering it too.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/RecoveryRecord.h"

class InstanceLock;

class DocumentRecovery {
public:
    // Writes come at most this often while the document changes.
    static constexpr int64_t KeepIntervalMs = 2000;

    // `folder` is made when missing; `id` names this run's file.
    DocumentRecovery(std::string folder, std::string id);
    ~DocumentRecovery();
    DocumentRecovery(const DocumentRecovery&) = delete;
    DocumentRecovery& operator=(const DocumentRecovery&) = delete;

    // Looks at the document: when it has unsaved changes that differ from what was last kept,
    // they are written (atomically) once KeepIntervalMs have passed since the last write;
    // without unsaved changes the file is removed. `nowMs` is a monotonic clock.
    void Follow(const RecoveryRecord& document, bool modified, int64_t nowMs);
    // Writes the unsaved changes now, whatever the interval (the program is about to end).
    void KeepNow(const RecoveryRecord& document, bool modified);
    // The program ends normally: its file goes.
    void Discard();
    const std::string& Path() const { return path_; }

    // A file an ended program left, with its lock now held by this object; the oldest first
    // when there are several. Unreadable files are removed on the way.
    struct Left {
        std::string path;
        RecoveryRecord record;
    };
    std::optional<Left> TakeLeft();
    // The file found by TakeLeft is no longer wanted (restored or declined).
    void DropLeft();

private:
    void Write(const RecoveryRecord& document);

    std::string folder_;
    std::string path_;
    std::unique_ptr<InstanceLock> lock_;
    std::string kept_; // the image last written; empty when no file is there
    int64_t lastWriteMs_ = 0;
    bool written_ = false;
    std::optional<std::string> leftPath_;
    std::unique_ptr<InstanceLock> leftLock_;
};

// The recovery folder: $XDG_STATE_HOME/rt5064n, else ~/.local/state/rt5064n; empty without a home.
std::string RecoveryFolder();
// This run's id: the process number and the start time, unique among the runs of the folder.
std::string RecoveryId(int processId, int64_t startSeconds);

#pragma once
// Copies of unsaved work, so that a crash, a kill or a power cut loses at most the last few
// seconds. Each running editor keeps its own copy in the recovery folder, under an id of its
// own: <id>.dat, the package in the package file format (so any reader can open it), and
// <id>.rec, the RecoveryRecord, written after it (a copy without its record is not offered).
// The editor holds <id>.lock locked while it runs: a copy whose lock is free was left behind
// by an editor that ended without removing it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Platform.h"
#include "core/platform/SafeSave.h"
#include "core/recovery/RecoveryRecord.h"

// <stateFolder>/Korvel/BrikkoEd/Recovery; empty when the state folder is not absolute (the
// system named none), and then no copy is kept.
std::filesystem::path RecoveryFolder(const std::filesystem::path& stateFolder);

// One editor's copy.
class RecoveryCopy {
public:
    RecoveryCopy(std::filesystem::path folder, std::string id);

    const std::string& Id() const { return id_; }
    // Makes the folder and takes the lock; false when neither can be done (then nothing is
    // kept). Done once, before the first write.
    bool Claim();
    bool Claimed() const { return lock_.Held(); }
    // The package file's text, then the record, each through the safe save.
    SaveResult Write(std::string_view packageText, const RecoveryRecord& record);
    // The record first, so that a crash in between leaves nothing that is offered.
    void Remove();

private:
    std::filesystem::path folder_;
    std::string id_;
    platform::InstanceLock lock_;
};

// An id no other editor uses: the process and the moment it started.
std::string NewRecoveryId();

// The ids of copies whose editor is no longer running, the most recently written first.
std::vector<std::string> AbandonedRecoveryIds(const std::filesystem::path& folder);

// What a copy left behind holds, or why it could not be read.
struct RecoveredCopy {
    std::optional<Package> package;
    RecoveryRecord record;
    std::string error;  // when there is no package
};
RecoveredCopy ReadRecoveryCopy(const std::filesystem::path& folder, const std::string& id);
// Removes a copy left behind (after it was restored or declined).
void RemoveRecoveryCopy(const std::filesystem::path& folder, const std::string& id);
// Renames an unreadable copy so that it is never offered again yet kept for whoever wants to
// look at it; returns the record's new path (or the package's, when there was no record).
std::filesystem::path SetRecoveryCopyAside(const std::filesystem::path& folder, const std::string& id);

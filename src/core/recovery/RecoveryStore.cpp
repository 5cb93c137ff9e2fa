/*
 * Keeps copies of unsaved work as files in one recovery folder, each copy named by an id with a
 * suffix: the package, its record, and a lock. RecoveryCopy::Write first claims the lock, creating
 * the folder if needed, then saves the package and, only if that succeeded, the record. At
 * start-up, AbandonedRecoveryIds lists copies whose lock nobody holds; ReadRecoveryCopy then loads
 * one, and RemoveRecoveryCopy or SetRecoveryCopyAside clears it away.
 */
#include "core/recovery/RecoveryStore.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "core/packagefile/PackageFile.h"
#include "core/platform/InputFile.h"

namespace {

constexpr std::string_view PackageSuffix = ".dat";
constexpr std::string_view RecordSuffix = ".rec";
constexpr std::string_view LockSuffix = ".lock";
// A set-aside copy keeps its suffix after this one, as in "123-456.unreadable.rec"; its stem holds
// letters and a dot, so IsId refuses it and it is never listed again.
constexpr std::string_view AsideSuffix = ".unreadable";
// A record holds a board; a name may be long, but not longer than a package file may be.
constexpr std::uint64_t MaxRecordSize = MaxInputFileSize;

// The id and suffix are joined as text before becoming a path, so the suffix is never seen as a
// separate path part.
std::filesystem::path FileOf(const std::filesystem::path& folder, const std::string& id, std::string_view suffix)
{
    return folder / platform::PathFromUtf8(id + std::string(suffix));
}

// Only names this program makes are ids: digits and dashes. Anything else in the folder is
// left alone.
bool IsId(std::string_view name)
{
    // At most 64 characters of digits and dashes, as NewRecoveryId makes, such as "123-456".
    return !name.empty() && name.size() <= 64
        && std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

}  // namespace

std::filesystem::path RecoveryFolder(const std::filesystem::path& stateFolder)
{
    // A relative or empty state folder yields an empty path, which Claim and AbandonedRecoveryIds
    // refuse, so no copy lands in the working folder.
    if (!stateFolder.is_absolute())
        return {};
    return stateFolder / "Korvel" / "BrikkoEd" / "Recovery";
}

RecoveryCopy::RecoveryCopy(std::filesystem::path folder, std::string id) : folder_(std::move(folder)), id_(std::move(id))
{ }

bool RecoveryCopy::Claim()
{
    // Once held, the lock is kept by lock_ until this object ends, and later calls succeed at
    // once.
    if (lock_.Held())
        return true;
    if (!folder_.is_absolute())
        return false;
    std::error_code error;
    // A failure to create the folder is not reported here; Acquire then fails and Claim returns
    // false.
    std::filesystem::create_directories(folder_, error);
    return lock_.Acquire(FileOf(folder_, id_, LockSuffix));
}

SaveResult RecoveryCopy::Write(std::string_view packageText, const RecoveryRecord& record)
{
    if (!Claim())
        return SaveResult::Failure("the recovery folder cannot be used: " + platform::PathToUtf8(folder_));
    // The record is written only after the package is saved, and a failed package save is returned
    // unchanged.
    if (SaveResult saved = SaveFileSafely(FileOf(folder_, id_, PackageSuffix), packageText); !saved)
        return saved;
    return SaveFileSafely(FileOf(folder_, id_, RecordSuffix), RecoveryRecordText(record));
}

void RecoveryCopy::Remove()
{
    RemoveRecoveryCopy(folder_, id_);
}

std::string NewRecoveryId()
{
    // Process id, a dash, and microseconds since 1970: process 42 at 1500 µs gives "42-1500".
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    return std::to_string(platform::CurrentProcessId()) + '-' + std::to_string(now.count());
}

std::vector<std::string> AbandonedRecoveryIds(const std::filesystem::path& folder)
{
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
    if (!folder.is_absolute())
        return {};
    std::error_code error;
    // An error while listing ends the loop, and the ids found so far are still returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (path.extension() != RecordSuffix)
            continue;
        const std::string id = platform::PathToUtf8(path.stem());
        if (!IsId(id))
            continue;
        // A lock that can be taken has no editor holding it any more.
        platform::InstanceLock probe;
        // The probe's destructor releases the lock again at the end of this pass.
        if (!probe.Acquire(FileOf(folder, id, LockSuffix)))
            continue;
        std::error_code timeError;
        // A time that cannot be read comes back as file_time_type::min(), which sorts that copy
        // last.
        found.emplace_back(std::filesystem::last_write_time(path, timeError), id);
    }
    // Newest record first.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ids;
    for (auto& entry : found)
        ids.push_back(std::move(entry.second));
    return ids;
}

RecoveredCopy ReadRecoveryCopy(const std::filesystem::path& folder, const std::string& id)
{
    RecoveredCopy copy;
    // A record larger than MaxRecordSize is refused by ReadInputFile before parsing.
    const InputBytes record = ReadInputFile(FileOf(folder, id, RecordSuffix), MaxRecordSize);
    if (!record.Ok()) {
        copy.error = record.error;
        return copy;
    }
    const std::optional<RecoveryRecord> parsed = ParseRecoveryRecord(record.bytes);
    if (!parsed) {
        copy.error = "the record is damaged";
        return copy;
    }
    // The package is loaded only once the record has parsed; its load message becomes the error.
    PackageLoad load = LoadPackageFile(FileOf(folder, id, PackageSuffix));
    if (!load.package) {
        copy.error = load.result.message;
        return copy;
    }
    copy.package = std::move(load.package);
    copy.record = *parsed;
    return copy;
}

void RemoveRecoveryCopy(const std::filesystem::path& folder, const std::string& id)
{
    // Missing files are not an error; the lock file is left to the InstanceLock that holds it.
    std::error_code ignored;
    std::filesystem::remove(FileOf(folder, id, RecordSuffix), ignored);
    std::filesystem::remove(FileOf(folder, id, PackageSuffix), ignored);
}

std::filesystem::path SetRecoveryCopyAside(const std::filesystem::path& folder, const std::string& id)
{
    std::filesystem::path kept;
    // Each file is moved on its own, and the path returned is the last one moved: the record when
    // both move, the package when only it moves, empty when neither does.
    for (const std::string_view suffix : {PackageSuffix, RecordSuffix}) {
        const std::filesystem::path from = FileOf(folder, id, suffix);
        const std::filesystem::path to = FileOf(folder, id, std::string(AsideSuffix) + std::string(suffix));
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (!error)
            kept = to;
    }
    return kept;
}

#pragma once
// Saving a file so that a failure never damages the file that was there before.
//
// A symbolic link is followed to the file it names (the link stays; a dangling link gets
// its file created), and that file is replaced: the contents go to a temporary file in its
// folder, which is flushed to disk and renamed over it. A target that exists but is not a
// regular file (a folder, FIFO or device) is refused rather than replaced, and so is a
// read-only file (no write permission bit, also for root: "Permission denied"), as the shell
// refuses it. A chain of at most 40 links is followed, as the system itself does.
//
// The new file keeps what belongs to the one it replaces, where the system allows: its
// permission bits, its owner and group (a save by root of another user's file leaves it
// that user's) and its extended attributes (ACLs among them), copied as far as the
// filesystem takes them. A file with several hard links is split: the name saved to gets
// the new file, the other names keep the earlier contents.
//
// On Linux the temporary file has no name until it is complete (O_TMPFILE), so a process
// killed while writing, even by SIGKILL, leaves nothing behind. Where the filesystem lacks
// that, a named temporary file beside the target is used and removed on any failure. On
// Windows the temporary file is always named; it is put in place by ReplaceFileW, which
// keeps the replaced file's attributes and permissions, or MoveFileExW. Every writer of the
// program (package save, brikko-pack's outputs, the settings) saves through this; each
// system's implementation lies in core/platform.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/platform/Platform.h"

// What a failed save could not do, so that each language can word it.
enum class SaveStep {
    None,
    FollowLink,  // the target is a link that leads nowhere a file can be
    ReplaceOther,  // the target is a folder, FIFO or device
    ReplaceReadOnly,  // the target may not be written
    CreateTemporary,  // no new file could be made in the folder (`where`)
    Write,
    Flush,
    Close,
    Replace,  // the new file could not be put in the target's place
    TooLarge,  // the file would be larger than the program reads
    OutOfMemory,
    Other,  // `error` says what
};

struct SaveResult {
    bool ok = true;
    std::string error;  // what went wrong and where, in English, when !ok
    SaveStep step = SaveStep::None;
    std::string where;  // the file, or for CreateTemporary its folder ("" for the current one); UTF-8
    int systemError = 0;  // the errno value, where the system refused
    platform::FileKind kind = platform::FileKind::Regular;  // what ReplaceOther found

    explicit operator bool() const { return ok; }
    static SaveResult Success() { return {}; }
    static SaveResult Failure(std::string error)
    {
        SaveResult result;
        result.ok = false;
        result.error = std::move(error);
        result.step = SaveStep::Other;
        return result;
    }
    // The English text made from the step, the place and the system's error.
    static SaveResult Failed(SaveStep step, std::string where, int systemError = 0,
                             platform::FileKind kind = platform::FileKind::Regular);
};

struct SaveOptions {
    // Off: always the named temporary file, as on filesystems without O_TMPFILE. Windows
    // always uses a named one.
    bool unnamedTemporary = true;
    // For tests: an errno value that flushing the complete file to disk reports instead of
    // flushing (fsync on POSIX, FlushFileBuffers on Windows); 0 flushes. A seam passed with
    // each call, so no test leaves global state behind.
    int simulatedFlushError = 0;
};

SaveResult SaveFileSafely(const std::filesystem::path& target, std::string_view contents, SaveOptions options = {});

// The name of a temporary file beside `target`: the target's name followed by `suffix`, the
// name cut first where needed so that the whole stays within the 255 bytes (UTF-16 units on
// Windows) a name may have, never in the middle of a character. A target whose name is
// already as long as allowed still gets a temporary name that the system takes.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target, std::string_view suffix);

// The file a save to `target` replaces: symbolic links followed, also a dangling last one.
// Fails (with errno set) for a loop of links.
bool ResolveSaveTarget(const std::filesystem::path& target, std::filesystem::path& resolved);

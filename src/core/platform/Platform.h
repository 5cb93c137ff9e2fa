#pragma once
// Everything the program asks of the operating system, in one place: opening and reading
// files by Unicode path, what kind of file a path names, the per-user settings folder and
// the command line. Each function has one implementation for POSIX systems (platform/posix)
// and one for Windows (platform/windows); the build picks the set. The safe save
// (core/platform/SafeSave.h) is implemented per system beside these.
//
// System errors are reported as errno values on every system (Windows errors are mapped to
// the nearest one), so messages read the same everywhere: "No such file or directory".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ---- Paths as text ----

// A path from UTF-8 text (a command-line argument, a name from JSON), and back. On Windows
// a plain std::string would be taken in the ANSI code page instead, losing Polish letters.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string PathToUtf8(const std::filesystem::path& path);

// ---- Kinds of files ----

enum class FileKind { Regular, Folder, NamedPipe, Device, Socket, Other };

// "a folder", "a named pipe", "a device", "a socket"; `other` for the rest.
const char* DescribeFileKind(FileKind kind, const char* other);

// The text of an errno value, as strerror gives it.
std::string ErrorText(int error);

// Which file a path names, links followed: the device (volume) and the file's number on
// it (inode, or Windows' file index). Two paths name the same file, through a symbolic link
// or as two hard links, exactly when their identities are equal.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Nothing when the path names no file that can be looked at (missing, a dangling link).
std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& path);
// True when both paths name one existing file.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// What a file looked like at one moment: its size, when it was last written (in the system's
// own units since its epoch) and which file it is. A file written since, or replaced by
// another under its name, has another stamp.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    FileIdentity identity;
    bool operator==(const FileStamp&) const = default;
};

// Nothing when the path names no file that can be looked at; links are followed.
std::optional<FileStamp> StampFile(const std::filesystem::path& path);

// ---- Reading ----

// A file opened for reading without waiting on anything: a FIFO with no writer or a device
// is opened (so that it can be refused) but never read from here.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // 0, or the errno value telling why the file could not be opened or looked at.
    int Open(const std::filesystem::path& path);
    FileKind Kind() const { return kind_; }
    // The size at the moment of opening; meaningful for a regular file only.
    std::uint64_t size() const { return size_; }
    // Bytes read into `buffer`, 0 at the end, -1 on failure with the errno value in `error`.
    std::ptrdiff_t Read(char* buffer, std::size_t count, int& error);

private:
    std::intptr_t handle_ = -1;  // a descriptor, or a Windows HANDLE
    FileKind kind_ = FileKind::Other;
    std::uint64_t size_ = 0;
};

// ---- Folders ----

// The per-user folder settings live below: %APPDATA% on Windows; $XDG_CONFIG_HOME (when
// absolute) or ~/.config elsewhere. Empty when the system names none.
std::filesystem::path UserConfigFolder();
// The per-user folder for state worth keeping between runs but not worth roaming:
// %LOCALAPPDATA% on Windows; $XDG_STATE_HOME (when absolute) or ~/.local/state elsewhere.
// Empty when the system names none.
std::filesystem::path UserStateFolder();

// ---- Running instances ----

// This process's number, as the system gives it.
std::uint64_t CurrentProcessId();

// A file held locked for as long as the object lives (and by the system until the process
// ends, however it ends), so that other processes can tell that its owner still runs. The
// lock is the system's own (flock on POSIX, an unshared open on Windows), also between two
// locks of one process.
class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Creates the file when missing and locks it; false when another holder has it locked or
    // it cannot be made.
    bool Acquire(const std::filesystem::path& path);
    bool Held() const { return handle_ != -1; }
    // Releases the lock and removes the file.
    void Release();

private:
    std::intptr_t handle_ = -1;  // a descriptor, or a Windows HANDLE
    std::filesystem::path path_;
};

// ---- The user's language ----

// The locale the user's messages are in, as the system names it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty ("pl_PL.UTF-8"); on Windows, when none of
// them is set, the user's locale name ("pl-PL"). Empty when nothing names one.
std::string UserLocaleName();

// ---- The command line ----

// The arguments after the program's name, as UTF-8. On Windows they are taken from the
// wide command line, so names outside the ANSI code page survive.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

// Readies the standard streams of a command-line tool: bytes pass through unchanged (no
// CR LF translation on Windows), UTF-8 text shows as such on a Windows console, and a
// write beyond the file-size limit fails with an error instead of ending the process.
void PrepareStandardStreams();

// Whether standard output is a terminal that shows 24-bit colour escape sequences. A Windows
// console is asked to interpret them first, and only one that agrees counts.
bool StandardOutputShowsColours();

}  // namespace platform

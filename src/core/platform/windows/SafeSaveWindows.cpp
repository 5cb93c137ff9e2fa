// The safe save on Windows: a named temporary file beside the target, flushed to disk, then
// put in place by ReplaceFileW, which keeps the replaced file's attributes and permissions,
// or by MoveFileExW for a new file (and wherever ReplaceFileW fails).

#include "core/platform/SafeSave.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include "core/platform/Platform.h"
#include "core/platform/windows/WindowsSupport.h"

namespace {

using platform::windows::Handle;
using platform::windows::LastErrno;

// The final path Windows gives a handle, without the \\?\ prefix where a plain path says
// the same.
std::filesystem::path FinalPath(HANDLE handle)
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(length);
    }
    if (buffer.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\\\" + buffer.substr(8);
    if (buffer.rfind(L"\\\\?\\", 0) == 0 && buffer.size() >= 6 && buffer[5] == L':')
        return buffer.substr(4);
    return buffer;
}

// Deletes the named temporary file unless it was put in place.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        handle_.Close();
        if (!name_.empty())
            ::DeleteFileW(name_.c_str());
    }

    // 0, or the errno value telling why no temporary file could be made beside `file`.
    int Create(const std::filesystem::path& file)
    {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path name =
                TemporaryNameBeside(file, ".tmp" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(random()));
            // Created exclusively, so no other file is ever overwritten.
            handle_.Reset(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (handle_.Valid()) {
                name_ = std::move(name);
                return 0;
            }
            if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
                return LastErrno();
        }
        return EEXIST;
    }

    // 0, or the errno value of the failed write.
    int Write(std::string_view contents)
    {
        while (!contents.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(handle_.get(), contents.data(), chunk, &written, nullptr))
                return LastErrno();
            contents.remove_prefix(written);
        }
        return 0;
    }

    int Flush(const SaveOptions& options)
    {
        if (options.simulatedFlushError != 0)
            return options.simulatedFlushError;
        return ::FlushFileBuffers(handle_.get()) ? 0 : LastErrno();
    }
    int Close() { return handle_.Close() ? 0 : LastErrno(); }
    const std::filesystem::path& Name() const { return name_; }
    void Keep() { name_.clear(); }

private:
    Handle handle_;
    std::filesystem::path name_;
};

// Puts the complete temporary file in the target's place; 0, or the errno value.
int PutInPlace(TemporaryFile& temp, const std::filesystem::path& file, bool replacing)
{
    if (replacing
        && ::ReplaceFileW(file.c_str(), temp.Name().c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        temp.Keep();
        return 0;
    }
    // ReplaceFileW is not offered everywhere, and when it fails half-way the temporary file
    // is still there to be moved.
    if (!::MoveFileExW(temp.Name().c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastErrno();
    temp.Keep();
    return 0;
}

}  // namespace

bool ResolveSaveTarget(const std::filesystem::path& target, std::filesystem::path& resolved)
{
    resolved = target;
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;  // not there yet, or the file itself
    const Handle linked(platform::windows::OpenForInspection(target));
    if (!linked.Valid()) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return true;  // a dangling link: the save makes a file in its place
        errno = platform::windows::ErrnoFromWindowsError(error);
        return false;
    }
    std::filesystem::path final = FinalPath(linked.get());
    if (final.empty()) {
        errno = LastErrno();
        return false;
    }
    resolved = std::move(final);
    return true;
}

SaveResult SaveFileSafely(const std::filesystem::path& target, std::string_view contents, SaveOptions options)
{
    std::filesystem::path file;
    if (!ResolveSaveTarget(target, file))
        return SaveResult::Failed(SaveStep::FollowLink, platform::PathToUtf8(target), errno);
    const std::filesystem::path folder = file.parent_path();
    const std::string fileName = platform::PathToUtf8(file);

    // Anything but a regular file (a folder, a device such as NUL, a pipe) is left alone.
    bool exists = false;
    {
        const Handle existing(platform::windows::OpenForInspection(file));
        if (existing.Valid()) {
            std::uint64_t size = 0;
            const platform::FileKind kind = platform::windows::KindOfHandle(existing.get(), size);
            if (kind != platform::FileKind::Regular)
                return SaveResult::Failed(SaveStep::ReplaceOther, fileName, 0, kind);
            exists = true;
        }
    }
    // A read-only file is refused, as on other systems, rather than replaced.
    if (exists) {
        const DWORD attributes = ::GetFileAttributesW(file.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return SaveResult::Failed(SaveStep::ReplaceReadOnly, fileName, EACCES);
    }

    TemporaryFile temp;
    if (const int error = temp.Create(file); error != 0)
        return SaveResult::Failed(SaveStep::CreateTemporary, platform::PathToUtf8(folder), error);
    if (const int error = temp.Write(contents); error != 0)
        return SaveResult::Failed(SaveStep::Write, fileName, error);
    if (const int error = temp.Flush(options); error != 0)
        return SaveResult::Failed(SaveStep::Flush, fileName, error);
    if (const int error = temp.Close(); error != 0)
        return SaveResult::Failed(SaveStep::Close, fileName, error);
    if (const int error = PutInPlace(temp, file, exists); error != 0)
        return SaveResult::Failed(SaveStep::Replace, fileName, error);
    return SaveResult::Success();
}

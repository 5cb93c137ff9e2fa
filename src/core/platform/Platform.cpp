// The parts of the platform layer that standard C++ covers on every system.

#include "core/platform/Platform.h"

#include <cstring>

namespace platform {

// Building the path from std::u8string makes the bytes count as UTF-8, not as the narrow encoding
// the system assumes for a plain std::string.
std::filesystem::path PathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathToUtf8(const std::filesystem::path& path)
{
    // u8string gives the path as UTF-8 on every system, and its bytes are copied unchanged into
    // the plain string.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

const char* DescribeFileKind(FileKind kind, const char* other)
{
    switch (kind) {
    case FileKind::Folder: return "a folder";
    case FileKind::NamedPipe: return "a named pipe";
    case FileKind::Device: return "a device";
    case FileKind::Socket: return "a socket";
    // Regular and Other both fall through to `other`, so the caller chooses that wording.
    case FileKind::Regular:
    case FileKind::Other: break;
    }
    return other;
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    const std::optional<FileIdentity> first = IdentifyFile(a);
    // A missing first file gives false even if the second is missing too, because two empty
    // optionals would otherwise compare equal.
    return first && first == IdentifyFile(b);
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

}  // namespace platform

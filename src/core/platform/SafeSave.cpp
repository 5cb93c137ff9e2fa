// What the safe save does alike on every system.

#include "core/platform/SafeSave.h"

namespace {

// The longest name of one file or folder the systems take: 255 bytes on Linux filesystems,
// 255 UTF-16 units on Windows.
constexpr std::size_t MaxFileNameLength = 255;

// Where a name may be cut: not before a UTF-8 continuation byte, nor between the two halves of
// a UTF-16 surrogate pair.
template <typename Unit> bool StartsCharacter(Unit unit)
{
    if constexpr (sizeof(Unit) == 1)
        return (static_cast<unsigned char>(unit) & 0xC0) != 0x80;
    else
        return unit < 0xDC00 || unit > 0xDFFF;
}

}  // namespace

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target, std::string_view suffix)
{
    using NameString = std::filesystem::path::string_type;
    NameString name = target.filename().native();
    const std::size_t room = MaxFileNameLength > suffix.size() ? MaxFileNameLength - suffix.size() : 0;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && !StartsCharacter(name[cut]))
            --cut;
        name.resize(cut);
    }
    name += NameString(suffix.begin(), suffix.end());
    return target.parent_path() / name;
}

SaveResult SaveResult::Failed(SaveStep step, std::string where, int systemError, platform::FileKind kind)
{
    const std::string place = where.empty() && step == SaveStep::CreateTemporary ? "the current folder" : where;
    const std::string system = systemError != 0 ? ": " + platform::ErrorText(systemError) : std::string();
    std::string text;
    switch (step) {
    case SaveStep::FollowLink: text = "Cannot follow the link " + place + system; break;
    case SaveStep::ReplaceOther:
        text = "Cannot replace " + place + ": it is " + platform::DescribeFileKind(kind, "not a regular file")
            + ", not a regular file";
        break;
    case SaveStep::ReplaceReadOnly: text = "Cannot replace " + place + system + " (the file is read-only)"; break;
    case SaveStep::CreateTemporary: text = "Cannot create a file in " + place + system; break;
    case SaveStep::Write: text = "Cannot write " + place + system; break;
    case SaveStep::Flush: text = "Cannot flush " + place + system; break;
    case SaveStep::Close: text = "Cannot close " + place + system; break;
    case SaveStep::Replace: text = "Cannot replace " + place + system; break;
    case SaveStep::TooLarge:
    case SaveStep::OutOfMemory:
    case SaveStep::Other:
    case SaveStep::None: text = "Cannot save " + place + system; break;
    }
    SaveResult result = Failure(std::move(text));
    result.step = step;
    result.where = std::move(where);
    result.systemError = systemError;
    result.kind = kind;
    return result;
}

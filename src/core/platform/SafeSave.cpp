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

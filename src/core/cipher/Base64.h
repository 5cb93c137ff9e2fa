#pragma once
// Base64 as package values are stored in it: the standard alphabet, one line, and the
// lenient decoding that files written by other programs rely on.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr const char* InvalidBase64CharacterMessage = "Invalid Base64 Character";
inline constexpr const char* IncompleteBase64GroupMessage = "Incomplete Base64 group";

// Standard alphabet with "=" padding, written as one line without separators.
std::string EncodeBase64(std::string_view bytes);

// Decodes groups of four characters. Every character must lie between "+" and "z", else
// std::runtime_error(InvalidBase64CharacterMessage); a length that is not a multiple of four
// throws std::runtime_error(IncompleteBase64GroupMessage). A group with "=" third gives one
// byte, with "=" fourth two bytes, wherever it stands. Characters in range but outside the
// alphabet (and "=" in the first two places) count as zero.
std::string DecodeBase64(std::string_view text);
// The same into a buffer of the caller's: `out` must hold Base64DecodedCapacity(text.size())
// bytes. Returns how many it wrote. `out` may start where `text` does, to decode a text over
// itself: each group of four characters is read before its bytes are written behind it.
constexpr std::size_t Base64DecodedCapacity(std::size_t textSize)
{
    return textSize / 4 * 3;
}
std::size_t DecodeBase64(std::string_view text, std::span<std::uint8_t> out);

// True when the text is Base64 as EncodeBase64 writes it: groups of four alphabet
// characters, "=" only as the padding of the last group. Text that DecodeBase64 reads only
// by its leniency (characters outside the alphabet, "=" elsewhere) is not.
bool IsStrictBase64(std::string_view text);

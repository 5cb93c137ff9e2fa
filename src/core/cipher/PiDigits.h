#pragma once
// The hexadecimal digits of the fractional part of pi, as 32-bit words, most significant
// first. The key digest starts from the first 256 bytes of them and the field block cipher
// from all of them (18 words of P-array, then four S-boxes of 256 words).

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t PiDigitWordCount = 18 + 4 * 256;

extern const std::array<std::uint32_t, PiDigitWordCount> PiDigitWords;

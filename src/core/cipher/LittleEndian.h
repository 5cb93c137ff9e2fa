#pragma once
// Little-endian 32-bit words in byte buffers, as every cipher step of the field cipher reads
// and writes them.

#include <bit>
#include <cstdint>
#include <cstring>

inline std::uint32_t LoadLittleEndian(const std::uint8_t* bytes)
{
    if constexpr (std::endian::native == std::endian::little) {
        // One load where the machine's order is the file's, as on every system we build for.
        std::uint32_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
        | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

inline void StoreLittleEndian(std::uint32_t word, std::uint8_t* bytes)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, &word, sizeof word);
        return;
    }
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

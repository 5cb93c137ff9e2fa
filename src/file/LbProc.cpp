/*
 * Frames byte streams for an 8-byte block cipher in ECB and CBC modes. The input is cut into whole
 * blocks plus one final block, which holds the 0 .. 7 leftover bytes, zeros, and their count in
 * its last byte. Output is therefore always one block longer than the whole blocks, and CBC also
 * puts an enciphered start block built from two clock readings in front. Deciphering undoes this
 * and throws ECipherException when the stream has too few blocks or the final count does not fit.
 */
#include "file/LbProc.h"

#include <chrono>

#include "file/LbEndian.h"

namespace {

constexpr std::size_t BlockSize = 8;

Block8 ReadBlock(std::string_view input, std::size_t index)
{
    Block8 block{};
    for (std::size_t i = 0; i < BlockSize; ++i)
        block[i] = static_cast<std::uint8_t>(input[index * BlockSize + i]);
    return block;
}

void AppendBytes(std::string& output, const Block8& block, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        output += static_cast<char>(block[i]);
}

// The block after the whole ones: the leftover bytes, zeros, and their count in the last byte.
Block8 FinalBlock(std::string_view input)
{
    const std::size_t whole = input.size() / BlockSize * BlockSize;
    Block8 block{};
    for (std::size_t i = whole; i < input.size(); ++i)
        block[i - whole] = static_cast<std::uint8_t>(input[i]);
    // For 13 input bytes, `whole` is 8, bytes 8 .. 12 go to positions 0 .. 4 and the last byte
    // holds 5. An input whose size is a multiple of 8 gives a block of zeros with count 0.
    block[BlockSize - 1] = static_cast<std::uint8_t>(input.size() - whole);
    return block;
}

// Writes the meaningful bytes of a deciphered last block. A count that does not fit the block
// only comes from a wrong key or damaged data.
void AppendFinalBlock(std::string& output, const Block8& block)
{
    const std::size_t count = block[BlockSize - 1];
    // Seven is the largest count FinalBlock can write, because position 7 holds the count itself.
    if (count > BlockSize - 1)
        throw ECipherException(InvalidFileFormatMessage);
    AppendBytes(output, block, count);
}

void XorInto(Block8& block, const Block8& other)
{
    for (std::size_t i = 0; i < BlockSize; ++i)
        block[i] ^= other[i];
}

} // namespace

std::uint32_t SystemMilliseconds()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The millisecond count is cut to its low 32 bits and wraps; the value only seeds the CBC
    // start block.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::string EncipherStreamEcb(const Block8Cipher& cipher, std::string_view input)
{
    const std::size_t wholeBlocks = input.size() / BlockSize;
    std::string output;
    output.reserve((wholeBlocks + 1) * BlockSize);
    for (std::size_t i = 0; i < wholeBlocks; ++i) {
        Block8 block = ReadBlock(input, i);
        cipher.EncipherBlock(block);
        AppendBytes(output, block, BlockSize);
    }
    Block8 last = FinalBlock(input);
    cipher.EncipherBlock(last);
    AppendBytes(output, last, BlockSize);
    return output;
}

std::string DecipherStreamEcb(const Block8Cipher& cipher, std::string_view input)
{
    // Bytes after the last multiple of 8 are ignored, and the last whole block is treated as the
    // final block.
    const std::size_t blocks = input.size() / BlockSize;
    if (blocks == 0)
        throw ECipherException(InvalidFileFormatMessage);
    std::string output;
    output.reserve(blocks * BlockSize);
    for (std::size_t i = 0; i + 1 < blocks; ++i) {
        Block8 block = ReadBlock(input, i);
        cipher.DecipherBlock(block);
        AppendBytes(output, block, BlockSize);
    }
    Block8 last = ReadBlock(input, blocks - 1);
    cipher.DecipherBlock(last);
    AppendFinalBlock(output, last);
    return output;
}

std::string EncipherStreamCbc(const Block8Cipher& cipher, std::string_view input, const MillisecondClock& clock)
{
    const std::size_t wholeBlocks = input.size() / BlockSize;
    std::string output;
    output.reserve((wholeBlocks + 2) * BlockSize);

    Block8 chain{};
    // Two clock readings, each stored as four little-endian bytes, form the start block. Its
    // enciphered form is both the first block written and the chain value for the first data
    // block.
    StoreLittleEndian(clock(), &chain[0]);
    StoreLittleEndian(clock(), &chain[4]);
    cipher.EncipherBlock(chain);
    AppendBytes(output, chain, BlockSize);

    auto encipherChained = [&](Block8 block) {
        XorInto(block, chain);
        cipher.EncipherBlock(block);
        AppendBytes(output, block, BlockSize);
        // The next block is chained on the ciphertext just written.
        chain = block;
    };
    for (std::size_t i = 0; i < wholeBlocks; ++i)
        encipherChained(ReadBlock(input, i));
    encipherChained(FinalBlock(input));
    return output;
}

std::string DecipherStreamCbc(const Block8Cipher& cipher, std::string_view input)
{
    // The start block and at least the final block.
    const std::size_t blocks = input.size() / BlockSize;
    if (blocks < 2)
        throw ECipherException(InvalidFileFormatMessage);
    std::string output;
    output.reserve(blocks * BlockSize);

    // The start block is not deciphered: its stored bytes are the chain value for block 1.
    Block8 chain = ReadBlock(input, 0);
    auto decipherChained = [&](std::size_t index) {
        const Block8 ciphertext = ReadBlock(input, index);
        Block8 block = ciphertext;
        cipher.DecipherBlock(block);
        XorInto(block, chain);
        // The ciphertext, not the deciphered block, becomes the next chain value; this is why a
        // copy is kept before DecipherBlock overwrites `block`.
        chain = ciphertext;
        return block;
    };
    for (std::size_t i = 1; i + 1 < blocks; ++i)
        AppendBytes(output, decipherChained(i), BlockSize);
    AppendFinalBlock(output, decipherChained(blocks - 1));
    return output;
}

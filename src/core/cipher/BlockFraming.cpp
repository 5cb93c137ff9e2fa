#include "core/cipher/BlockFraming.h"

#include <algorithm>
#include <chrono>

#include "core/cipher/LittleEndian.h"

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
    output.append(reinterpret_cast<const char*>(block.data()), count);
}

// The block after the whole ones: the leftover bytes, zeros, and their count in the last byte.
Block8 FinalBlock(std::string_view input)
{
    const std::size_t whole = input.size() / BlockSize * BlockSize;
    Block8 block{};
    for (std::size_t i = whole; i < input.size(); ++i)
        block[i - whole] = static_cast<std::uint8_t>(input[i]);
    block[BlockSize - 1] = static_cast<std::uint8_t>(input.size() - whole);
    return block;
}

// The number of meaningful bytes in a deciphered last block. A count that does not fit the
// block only comes from a wrong key or damaged data.
std::size_t FinalBlockCount(std::span<const std::uint8_t> block)
{
    const std::size_t count = block[BlockSize - 1];
    if (count > BlockSize - 1)
        throw CipherError(InvalidFileFormatMessage);
    return count;
}

std::span<std::uint8_t> BlockAt(std::span<std::uint8_t> stream, std::size_t index)
{
    return stream.subspan(index * BlockSize, BlockSize);
}

// The cipher works on Block8 values; a stream's blocks go through one in turn.
Block8 LoadBlock(std::span<const std::uint8_t> bytes)
{
    Block8 block;
    std::copy_n(bytes.begin(), BlockSize, block.begin());
    return block;
}

void StoreBlock(const Block8& block, std::span<std::uint8_t> bytes)
{
    std::copy(block.begin(), block.end(), bytes.begin());
}

std::span<std::uint8_t> AsBytes(std::string& text)
{
    return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

// The output of an in-place decipher as text: `output` lies within `stream`.
std::string TextOf(std::span<const std::uint8_t> output)
{
    return std::string(reinterpret_cast<const char*>(output.data()), output.size());
}

void XorInto(Block8& block, const Block8& other)
{
    for (std::size_t i = 0; i < BlockSize; ++i)
        block[i] ^= other[i];
}

}  // namespace

std::uint32_t SystemMilliseconds()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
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
    std::string stream(input);
    return TextOf(DecipherStreamEcbInPlace(cipher, AsBytes(stream)));
}

void Block8Cipher::DecipherBlocksInPlace(std::span<std::uint8_t> blocks) const
{
    for (std::size_t at = 0; at + BlockSize <= blocks.size(); at += BlockSize) {
        Block8 block = LoadBlock(blocks.subspan(at, BlockSize));
        DecipherBlock(block);
        StoreBlock(block, blocks.subspan(at, BlockSize));
    }
}

std::span<std::uint8_t> DecipherStreamEcbInPlace(const Block8Cipher& cipher, std::span<std::uint8_t> stream)
{
    const std::size_t blocks = stream.size() / BlockSize;
    if (blocks == 0)
        throw CipherError(InvalidFileFormatMessage);
    cipher.DecipherBlocksInPlace(stream.first(blocks * BlockSize));
    return stream.first((blocks - 1) * BlockSize + FinalBlockCount(BlockAt(stream, blocks - 1)));
}

std::string EncipherStreamCbc(const Block8Cipher& cipher, std::string_view input, const MillisecondClock& clock)
{
    const std::size_t wholeBlocks = input.size() / BlockSize;
    std::string output;
    output.reserve((wholeBlocks + 2) * BlockSize);

    Block8 chain{};
    StoreLittleEndian(clock(), &chain[0]);
    StoreLittleEndian(clock(), &chain[4]);
    cipher.EncipherBlock(chain);
    AppendBytes(output, chain, BlockSize);

    auto encipherChained = [&](Block8 block) {
        XorInto(block, chain);
        cipher.EncipherBlock(block);
        AppendBytes(output, block, BlockSize);
        chain = block;
    };
    for (std::size_t i = 0; i < wholeBlocks; ++i)
        encipherChained(ReadBlock(input, i));
    encipherChained(FinalBlock(input));
    return output;
}

std::string DecipherStreamCbc(const Block8Cipher& cipher, std::string_view input)
{
    std::string stream(input);
    return TextOf(DecipherStreamCbcInPlace(cipher, AsBytes(stream)));
}

std::span<std::uint8_t> DecipherStreamCbcInPlace(const Block8Cipher& cipher, std::span<std::uint8_t> stream)
{
    // The start block and at least the final block.
    const std::size_t blocks = stream.size() / BlockSize;
    if (blocks < 2)
        throw CipherError(InvalidFileFormatMessage);

    // Each block is xored with the ciphertext before it, which deciphering in place
    // overwrites, so the chaining value is kept aside.
    Block8 chain = LoadBlock(BlockAt(stream, 0));
    for (std::size_t i = 1; i < blocks; ++i) {
        const Block8 ciphertext = LoadBlock(BlockAt(stream, i));
        Block8 block = ciphertext;
        cipher.DecipherBlock(block);
        XorInto(block, chain);
        StoreBlock(block, BlockAt(stream, i));
        chain = ciphertext;
    }
    // The output follows the start block.
    return stream.subspan(BlockSize, (blocks - 2) * BlockSize + FinalBlockCount(BlockAt(stream, blocks - 1)));
}

// The key digest: a 256-byte array seeded with pi, xored with the data, then enciphered
// block by block under a 16-byte key that the data was mixed into.

#include <algorithm>

#include "core/cipher/KeyDigest.h"
#include "core/cipher/LittleEndian.h"
#include "core/cipher/PiDigits.h"

namespace {

// Eight words through the mixing step of Jenkins' ISAAC generator.
void IsaacMix(std::array<std::uint32_t, 8>& w)
{
    // The names are references into `w`, so every step below changes the array itself.
    auto& [a, b, c, d, e, f, g, h] = w;
    // One step of the mix a line.
    // clang-format off
    a ^= b << 11; d += a; b += c;
    b ^= c >> 2;  e += b; c += d;
    c ^= d << 8;  f += c; d += e;
    d ^= e >> 16; g += d; e += f;
    e ^= f << 10; h += e; f += g;
    f ^= g >> 4;  a += f; g += h;
    g ^= h << 8;  b += g; h += a;
    h ^= a >> 9;  c += h; a += b;
    // clang-format on
}

class KeyDigestState {
public:
    KeyDigestState()
    {
        // The digest starts as the pi words laid out big-endian: byte 5, for example, is the
        // second-highest byte of word 1 (shift 16).
        for (std::size_t i = 0; i < digest_.size(); ++i)
            digest_[i] = static_cast<std::uint8_t>(PiDigitWords[i / 4] >> (24 - 8 * (i % 4)));
        mixingKey_.fill(0x55);
    }

    void Update(std::uint8_t c)
    {
        // The data is xored into the digest cyclically, so data longer than the digest folds over
        // its start again.
        digest_[digestIndex_] ^= c;
        digestIndex_ = (digestIndex_ + 1) % digest_.size();
        // Only the first eight key bytes take data directly; bytes 8 to 15 change only through
        // MixKey, which runs after every eighth byte and stirs all sixteen.
        mixingKey_[keyIndex_] ^= c;
        if (++keyIndex_ == 8) {
            MixKey();
            keyIndex_ = 0;
        }
    }

    // Pads with 01 00 .. up to the next multiple of eight bytes, eight when already there.
    void Finalise()
    {
        // With keyIndex_ at 3, for example, five bytes 01 00 00 00 00 are added; the last of them
        // triggers MixKey and returns keyIndex_ to 0. With keyIndex_ at 0, a whole block of eight
        // is added.
        const std::size_t padding = 8 - keyIndex_;
        for (std::size_t i = 0; i < padding; ++i)
            Update(i == 0 ? 1 : 0);
    }

    std::array<std::uint8_t, KeyDigestSize> EncipheredDigest() const
    {
        // The digest cipher is keyed with the mixing key as it stands after padding, and asked for
        // 8 rounds of enciphering.
        const DigestBlockCipher cipher(KeyWords(), 8, true);
        std::array<std::uint8_t, KeyDigestSize> result = digest_;
        // Each 16-byte block is enciphered on its own, with no chaining between blocks.
        for (std::size_t offset = 0; offset < result.size(); offset += 16)
            cipher.Apply(std::span<std::uint8_t, 16>(result.data() + offset, 16));
        return result;
    }

private:
    std::array<std::uint32_t, 4> KeyWords() const
    {
        std::array<std::uint32_t, 4> words{};
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] = LoadLittleEndian(mixingKey_.data() + 4 * i);
        return words;
    }

    void MixKey()
    {
        const std::array<std::uint32_t, 4> k = KeyWords();
        // The words enter in reverse order and leave in order a to d, so each MixKey also reverses
        // the word order.
        std::uint32_t a = k[3], b = k[2], c = k[1], d = k[0];
        for (int i = 0; i < 4; ++i)
            MixRound(a, b, c, d);
        const std::array<std::uint32_t, 4> mixed = {a, b, c, d};
        for (std::size_t i = 0; i < mixed.size(); ++i)
            StoreLittleEndian(mixed[i], mixingKey_.data() + 4 * i);
    }

    std::array<std::uint8_t, KeyDigestSize> digest_{};
    std::size_t digestIndex_ = 0;
    std::array<std::uint8_t, 16> mixingKey_{};
    std::size_t keyIndex_ = 0;
};

}  // namespace

void MixRound(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d)
{
    // One step of the mix a line.
    // clang-format off
    a += d; d += a; a ^= a >> 7;
    b += a; a += b; b ^= b << 13;
    c += b; b += c; c ^= c >> 17;
    d += c; c += d; d ^= d << 9;
    a += d; d += a; a ^= a >> 3;
    b += a; a += b; b ^= b << 7;
    c += b; b += c; c ^= d >> 15;
    d += c; c += d; d ^= d << 11;
    // clang-format on
}

// A round count outside MinRounds..MaxRounds is clamped rather than rejected.
DigestBlockCipher::DigestBlockCipher(const std::array<std::uint32_t, 4>& key, int rounds, bool encipher)
    : rounds_(std::clamp(rounds, MinRounds, MaxRounds)), encipher_(encipher)
{
    static constexpr std::array<std::uint32_t, 4> scheduleConstants = {0x55555555, 0xAAAAAAAA, 0x33333333, 0xCCCCCCCC};
    for (std::size_t i = 0; i < scheduleConstants.size(); ++i) {
        const std::uint32_t t = scheduleConstants[i];
        // Each schedule constant is interleaved with the four key words and mixed eight times.
        // That yields four subkeys per constant, so the four constants fill subkeys 0 to 15.
        std::array<std::uint32_t, 8> w = {key[0], t, key[1], t, key[2], t, key[3], t};
        for (int round = 0; round < 8; ++round)
            IsaacMix(w);
        for (std::size_t j = 0; j < 4; ++j)
            subkeys_[4 * i + j] = {w[2 * j], w[2 * j + 1]};
    }
}

void DigestBlockCipher::Apply(std::span<std::uint8_t, 16> block) const
{
    // The first eight bytes are read as the right half and written back as the left half. This
    // final swap of halves lets the same loop, run with the subkeys reversed, undo the cipher.
    std::array<std::uint32_t, 2> right = {LoadLittleEndian(&block[0]), LoadLittleEndian(&block[4])};
    std::array<std::uint32_t, 2> left = {LoadLittleEndian(&block[8]), LoadLittleEndian(&block[12])};
    for (int round = 0; round < rounds_; ++round) {
        // Deciphering walks the same subkeys backwards; the Feistel structure does the rest.
        const Subkey& subkey = subkeys_[static_cast<std::size_t>(encipher_ ? round : rounds_ - 1 - round)];
        std::uint32_t a = right[0], b = subkey[0], c = right[1], d = subkey[1];
        MixRound(a, b, c, d);
        std::swap(a, c);
        std::swap(b, d);
        MixRound(a, b, c, d);
        // The round function depends only on the right half and the subkey. Xoring it into the
        // left half can therefore be undone by the same xor.
        const std::array<std::uint32_t, 2> next = {left[0] ^ a ^ b, left[1] ^ c ^ d};
        left = right;
        right = next;
    }
    StoreLittleEndian(left[0], &block[0]);
    StoreLittleEndian(left[1], &block[4]);
    StoreLittleEndian(right[0], &block[8]);
    StoreLittleEndian(right[1], &block[12]);
}

Bytes KeyDigest(std::string_view data, std::size_t n)
{
    KeyDigestState state;
    for (char c : data)
        state.Update(static_cast<std::uint8_t>(c));
    state.Finalise();
    const std::array<std::uint8_t, KeyDigestSize> digest = state.EncipheredDigest();
    // Only the first n digest bytes are returned, with n capped at the digest size: the field key
    // asks for 16, and n of 0 gives an empty result.
    return Bytes(digest.begin(), digest.begin() + static_cast<std::ptrdiff_t>(std::min(n, digest.size())));
}

#include "core/cipher/StringCipher.h"

#include <array>
#include <vector>

#include "core/cipher/Base64.h"
#include "core/cipher/FieldBlowfish.h"

namespace {

// The bytes of one stored value while it is deciphered: on the stack for the short values a
// package holds, so that deciphering thousands of them allocates only their results; on the
// heap for longer ones.
class ValueBytes {
public:
    explicit ValueBytes(std::size_t size) : size_(size)
    {
        if (size > inline_.size())
            heap_.resize(size);
    }
    std::span<std::uint8_t> bytes() { return {heap_.empty() ? inline_.data() : heap_.data(), size_}; }

private:
    std::array<std::uint8_t, 96> inline_;
    std::vector<std::uint8_t> heap_;
    std::size_t size_;
};

void CheckSupportedType(std::uint8_t type)
{
    if (type > 7)
        throw CipherError("Unknown cipher type");
    if (type > 1)
        throw CipherError("Cipher type not provided");
}

BlockMode ModeOfType(std::uint8_t type)
{
    return type % 2 == 0 ? BlockMode::Ecb : BlockMode::Cbc;
}

}  // namespace

std::string EncipherString(std::string_view text, const Block8Cipher& cipher, BlockMode mode, const MillisecondClock& clock)
{
    const std::string stream = mode == BlockMode::Ecb ? EncipherStreamEcb(cipher, text) : EncipherStreamCbc(cipher, text, clock);
    return EncodeBase64(stream);
}

std::string DecipherString(std::string_view base64, const Block8Cipher& cipher, BlockMode mode)
{
    std::string plain;
    DecipherStringInto(base64, cipher, mode, plain);
    return plain;
}

void DecipherStringInto(std::string_view base64, const Block8Cipher& cipher, BlockMode mode, std::string& plain)
{
    ValueBytes stream(Base64DecodedCapacity(base64.size()));
    const std::span<std::uint8_t> decoded = stream.bytes().first(DecodeBase64(base64, stream.bytes()));
    const std::span<const std::uint8_t> deciphered =
        mode == BlockMode::Ecb ? DecipherStreamEcbInPlace(cipher, decoded) : DecipherStreamCbcInPlace(cipher, decoded);
    plain.assign(reinterpret_cast<const char*>(deciphered.data()), deciphered.size());
}

std::string EncipherString(std::string_view text, std::span<const std::uint8_t> key, std::uint8_t type)
{
    CheckSupportedType(type);
    return EncipherString(text, FieldBlowfish(key), ModeOfType(type));
}

std::string DecipherString(std::string_view base64, std::span<const std::uint8_t> key, std::uint8_t type)
{
    CheckSupportedType(type);
    return DecipherString(base64, FieldBlowfish(key), ModeOfType(type));
}

// Any text given to DecipherField: no crash, no exception, no read past a buffer; and any
// text enciphered and deciphered again comes back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/cipher/FieldCipher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string plain;
    if (DecipherFieldInto(input, plain) != DecipherField(input).has_value())
        std::abort();
    if (DecipherField(EncipherField(input)) != input)
        std::abort();
    return 0;
}

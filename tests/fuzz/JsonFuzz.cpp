// Any bytes given to brikko-pack's JSON import: no crash, no uncaught exception, no stack
// exhaustion; a refusal always says why, and a package that is accepted exports to JSON
// that imports to the same package.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pack/PackageJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const JsonPackage parsed = PackageFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.package) {
        if (parsed.error.empty())
            std::abort();
        return 0;
    }
    const JsonPackage again = PackageFromJson(PackageToJson(*parsed.package));
    if (!again.package || !(*again.package == *parsed.package))
        std::abort();
    return 0;
}

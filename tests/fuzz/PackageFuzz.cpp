// Any bytes loaded as a package file: no crash, no exception, no unbounded allocation; the
// load gives a package exactly when it says it succeeded, warnings change nothing, and a
// package that loads is written and loaded back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/packagefile/PackageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const PackageLoad load = LoadPackageFromBytes(bytes);
    if (load.package.has_value() != load.result.Ok())
        std::abort();
    const PackageLoad watched = LoadPackageFromBytes(bytes, LoadDetail::WithWarnings);
    if (watched.package != load.package || watched.result.message != load.result.message)
        std::abort();
    if (!load.package)
        return 0;
    const PackageLoad again = LoadPackageFromBytes(PackageFileText(*load.package));
    if (again.package != load.package)
        std::abort();
    return 0;
}

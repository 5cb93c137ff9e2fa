// Any bytes loaded as a package file: no crash, no exception, no unbounded allocation; a
// failed load leaves the store alone, and a package that loads is written and loaded back
// unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/packagefile/PackageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PackageStore store;
    const Package before{"author", "name", {Board{}}};
    store.ReplacePackage(before);
    if (!LoadPackageFromBytes(std::span<const std::uint8_t>(data, size), store)) {
        if (!(store.package() == before))
            std::abort();
        return 0;
    }
    const Package loaded = store.package();
    PackageStore again;
    if (!LoadPackageFromBytes(PackageFileText(loaded), again) || !(again.package() == loaded))
        std::abort();
    return 0;
}

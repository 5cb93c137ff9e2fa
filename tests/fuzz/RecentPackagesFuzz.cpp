// Any bytes as the recent-packages file: no crash, no read past a buffer, no more entries than
// the list keeps, only absolute paths; and what was taken is written and read back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/settings/RecentPackages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RecentPackages list = ParseRecentPackages(std::string_view(reinterpret_cast<const char*>(data), size));
    if (list.Entries().size() > MaxRecentPackages)
        std::abort();
    for (const RecentEntry& entry : list.Entries())
        if (!entry.path.is_absolute())
            std::abort();
    if (ParseRecentPackages(RecentPackagesText(list)).Entries() != list.Entries())
        std::abort();
    return 0;
}

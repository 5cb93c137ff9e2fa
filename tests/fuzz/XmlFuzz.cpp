// Any bytes given to the XML reader: no crash, no read past the buffer, no leak, and every
// node of the tree reachable.

#include <cstddef>
#include <cstdint>

#include "core/xml/XmlDocument.h"

namespace {

int CountNodes(const XmlNode& node)
{
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i)
        count += CountNodes(*node.ChildAt(i));
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XmlDocument document;
    document.LoadFromBuffer(std::span<const std::uint8_t>(data, size));
    CountNodes(document.Root);
    if (XmlNode* top = document.Root.ChildAt(0))
        top->FindChild(u"Plan0", true);
    return 0;
}

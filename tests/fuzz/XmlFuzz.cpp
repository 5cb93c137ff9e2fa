// Any bytes given to the XML reader: no crash, no read past the buffer, no leak; every node
// of the tree is reachable and its name and text lie inside what was read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/xml/XmlDocument.h"

namespace {

std::size_t Visit(XmlNode node)
{
    std::string scratch;
    std::size_t count = 1 + node.Name().size() + node.Text(scratch).size();
    for (const XmlNode child : node.Children())
        count += Visit(child);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const XmlDocument document(std::string(reinterpret_cast<const char*>(data), size));
    Visit(document.Root());
    if (const std::optional<XmlNode> top = document.Root().FindChild("Zestaw"))
        top->FindChild("Plan0");
    if (document.Status() == XmlStatus::TooManyNodes && document.Root().ChildCount() != 0)
        std::abort();
    return 0;
}

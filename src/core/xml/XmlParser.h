#pragma once
// The pass that records the nodes of a document's text.

#include <string_view>
#include <vector>

#include "core/xml/XmlDocument.h"

class XmlParser {
public:
    // Appends the document root and every node of `text` to `nodes`, in document order.
    // Malformed when the text is, or nests elements deeper than MaxXmlNesting: the nodes
    // read up to that point stay. TooManyNodes, with the root alone, when the text makes more
    // than XmlDocument::MaxNodes.
    static XmlStatus Parse(std::string_view text, std::vector<XmlDocument::StoredNode>& nodes);
};

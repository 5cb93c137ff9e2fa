#pragma once
// The recursive pass that turns UTF-16 text into the children of a node.

#include <string_view>

class TpkXMLNode;

// Appends the top-level nodes of `text` to `root`. False when the text is malformed or
// nests elements deeper than MaxXmlNesting; the nodes read up to that point stay.
bool ParseXmlDocument(std::u16string_view text, TpkXMLNode& root);

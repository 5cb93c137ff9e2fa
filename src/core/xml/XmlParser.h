#pragma once
// The recursive pass that turns a document's text into the children of a node.

#include <memory_resource>
#include <string_view>

class XmlNode;

// Append the top-level nodes of the text to `root`, made from `memory`. False when the
// text is malformed or nests elements deeper than MaxXmlNesting; the nodes read up to that
// point stay.
bool ParseXmlDocument(std::u16string_view text, XmlNode& root, std::pmr::memory_resource* memory);
// The same for code page 1250 text, read as its UTF-16 equivalent without converting the
// whole document first.
bool ParseXmlDocument(std::string_view ansiText, XmlNode& root, std::pmr::memory_resource* memory);

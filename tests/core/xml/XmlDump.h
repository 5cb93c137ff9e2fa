#pragma once
// Test helper: a node tree written as one line, so a whole expected tree fits in a table.
//   element      Name="text"{children}
//   declaration  ?name="text"
//   comment      !"text"
// Children are separated by blanks; empty parts are left out. Texts are shown in code page
// 1250, entities decoded.

#include <string>

#include "core/xml/XmlDocument.h"

inline std::string DumpXmlNode(XmlNode node);

inline std::string DumpXmlChildren(XmlNode node)
{
    std::string out;
    for (const XmlNode child : node.Children()) {
        if (!out.empty())
            out += ' ';
        out += DumpXmlNode(child);
    }
    return out;
}

inline std::string DumpXmlNode(XmlNode node)
{
    std::string out;
    if (node.Kind() == XmlNodeKind::Declaration)
        out += '?';
    if (node.Kind() == XmlNodeKind::Comment)
        out += '!';
    out += node.Name();
    if (const std::string text = node.Text(); !text.empty())
        out += "=\"" + text + '"';
    if (node.ChildCount() > 0)
        out += '{' + DumpXmlChildren(node) + '}';
    return out;
}

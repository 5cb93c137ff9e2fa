#pragma once
// Test helper: a node tree written as one line, so a whole expected tree fits in a table.
//   element      Name[attr=value,...]="text"#"cdata"{children}
//   declaration  ?name[...]="text"
//   comment      !"text"
// Children are separated by blanks; empty parts are left out. Texts are shown in code page
// 1250.

#include <string>

#include "core/encoding/AnsiText.h"
#include "core/xml/XmlDocument.h"

inline std::string DumpXmlNode(const XmlNode& node);

inline std::string DumpXmlChildren(const XmlNode& node)
{
    std::string out;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (i > 0)
            out += ' ';
        out += DumpXmlNode(*node.ChildAt(i));
    }
    return out;
}

inline std::string DumpXmlNode(const XmlNode& node)
{
    std::string out;
    if (node.Kind == DeclarationNode)
        out += '?';
    if (node.Kind == CommentNode)
        out += '!';
    out += Utf16ToAnsi(node.Name());
    if (node.Attrs.Count() > 0) {
        out += '[';
        for (int i = 0; i < node.Attrs.Count(); ++i) {
            if (i > 0)
                out += ',';
            out += Utf16ToAnsi(node.Attrs.At(i).Name) + '=' + Utf16ToAnsi(node.Attrs.At(i).Value);
        }
        out += ']';
    }
    if (!node.Text.empty())
        out += "=\"" + Utf16ToAnsi(node.Text) + '"';
    if (!node.CData.empty())
        out += "#\"" + Utf16ToAnsi(node.CData) + '"';
    if (node.ChildCount() > 0)
        out += '{' + DumpXmlChildren(node) + '}';
    return out;
}

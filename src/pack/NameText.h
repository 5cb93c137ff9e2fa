#pragma once
// Package texts are code page 1250 bytes and messages UTF-16; JSON and the terminal
// speak UTF-8.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/packagefile/PackageFile.h"

// Every byte string converts (the conversion is lossless for all 256 byte values).
std::string NameToUtf8(std::string_view cp1250);
// The name as a JSON string (in double quotes, UTF-8, escaped as nlohmann::json escapes it),
// written to `out` a piece at a time, so that a name of millions of characters is never held
// whole in another form.
void WriteJsonName(std::ostream& out, std::string_view cp1250);
// For text meant for a terminal: control characters (C0, DEL, C1) become "\x1B" and the
// like, so a name read from a file cannot move the cursor or change the terminal.
std::string PrintableName(std::string_view cp1250);
// The same for UTF-8 text; when it is not UTF-8, every byte above 127 is escaped too.
std::string PrintableText(const std::string& utf8);
// PrintableName written to `out` a piece at a time, as WriteJsonName is.
void WritePrintableName(std::ostream& out, std::string_view cp1250);
// The first `maxBytes` bytes of UTF-8 text or fewer, never cutting a character in two.
std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxBytes);
// Input quoted in a message: in double quotes and printable, cut to its first `maxBytes`
// bytes (at a character boundary) with its whole length named when it is longer, so that a
// 10 MB value gives a short message: "aaaa..." (10485760 bytes). By default as much as the
// reader's own messages quote.
std::string QuotedText(std::string_view utf8, std::size_t maxBytes = MaxQuotedValueBytes);
std::string QuotedName(std::string_view cp1250, std::size_t maxBytes = MaxQuotedValueBytes);
// The same for a name of which only the start is at hand (a warning keeps no more of a
// value), `wholeBytes` long.
std::string QuotedNameStart(std::string_view start, std::size_t wholeBytes, std::size_t maxBytes = MaxQuotedValueBytes);

// nullopt when the text is not valid UTF-8 or holds a character code page 1250 cannot hold.
std::optional<std::string> NameFromUtf8(const std::string& utf8);

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// nullopt for bytes that are not UTF-8 (overlong forms and encoded surrogates included).
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);

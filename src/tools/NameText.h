#pragma once
// Package texts are code page 1250 bytes; JSON and the terminal speak UTF-8.

#include <optional>
#include <string>

// Every byte string converts (the conversion is lossless for all 256 byte values).
std::string NameToUtf8(const std::string& cp1250);
// nullopt when the text is not valid UTF-8 or holds a character code page 1250 cannot hold.
std::optional<std::string> NameFromUtf8(const std::string& utf8);

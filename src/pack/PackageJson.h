#pragma once
// A package as JSON text, UTF-8, names converted from code page 1250:
//   {"name": "…", "author": "…",
//    "boards": [{"name": "…", "rows": ["abcdefghij", … ten rows, row 1 first]}]}
// Each row holds one letter per column 1 … 10: "a" … "j" colours 1 … 10, "k" empty.

#include <optional>
#include <string>
#include <string_view>

#include "core/model/Package.h"

// The one canonical layout (two-space indent, one row per line, a final line break), so
// that exporting what was imported from this layout gives the same text.
std::string PackageToJson(const Package& package);

struct JsonPackage {
    std::optional<Package> package;
    std::string error;  // where and what: "line 3, column 7: …" or "boards[2].rows[4]: …"
};

// Strict: every key present with the right type, no unknown keys, rows of exactly ten
// letters "a" … "k", names that code page 1250 can hold.
JsonPackage PackageFromJson(std::string_view text);

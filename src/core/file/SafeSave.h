#pragma once
// Saving a file so that a failure never damages the file that was there before.
//
// The contents go to a temporary file in the target's folder, which is flushed to disk and
// then renamed over the target. On any failure the temporary file is removed and the
// earlier file stays as it was. The package writers (the editor's save and brikko-pack's
// import) save through this.

#include <filesystem>
#include <string>
#include <string_view>

struct SaveResult {
    bool ok = true;
    std::string error;  // what went wrong and where, when !ok

    explicit operator bool() const { return ok; }
    static SaveResult Success() { return {}; }
    static SaveResult Failure(std::string error) { return {false, std::move(error)}; }
};

SaveResult SaveFileSafely(const std::filesystem::path& target, std::string_view contents);

#pragma once
// What a copy of unsaved work holds beside the package itself: the file the package came from
// (and how that file looked then), when the copy was written, the current board, and the
// board in the editor. Kept as a small text of its own, which is outside input when read back
// and so is parsed with care: anything but what RecoveryRecordText writes is refused.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/Package.h"
#include "core/platform/Platform.h"

struct RecoveredEditing {
    Board board;
    int index = -1;  // the stored board it was opened from; -1 for a new board
    bool operator==(const RecoveredEditing&) const = default;
};

struct RecoveryRecord {
    std::filesystem::path file;  // empty for a package never saved
    std::optional<platform::FileStamp> stamp;
    std::int64_t writtenAt = 0;  // seconds since 1970
    int currentIndex = -1;
    std::optional<RecoveredEditing> editing;
    bool operator==(const RecoveryRecord&) const = default;
};

std::string RecoveryRecordText(const RecoveryRecord& record);
// Nothing for a text that is not one RecoveryRecordText wrote.
std::optional<RecoveryRecord> ParseRecoveryRecord(std::string_view text);

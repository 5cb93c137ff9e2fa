#pragma once
// What a drop on the window offers to open: the first local file whose name ends in ".dat" (in
// any case) among the dragged items; nothing for other files, folders or text.

#include <filesystem>
#include <optional>

class QMimeData;

std::optional<std::filesystem::path> DroppedPackageFile(const QMimeData& data);

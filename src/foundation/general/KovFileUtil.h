#pragma once

#include <filesystem>
#include <vector>

namespace Kovenza::Utils::KovFileUtil {

/// Returns whether there was such a file; a folder is none. Throws when it cannot be deleted.
bool DeleteFileIfExist(const std::filesystem::path& path);

/// Deletes those that exist, and returns whether all did.
bool DeleteFilesIfExist(const std::vector<std::filesystem::path>& paths);

}  // namespace Kovenza::Utils::KovFileUtil

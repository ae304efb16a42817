/*
 * Deletes regular files, treating a missing one as an ordinary result and a failed deletion as an
 * exception.
 */
#include "foundation/general/KovFileUtil.h"

#include "runtime/core/Files.h"

namespace Kovenza::Utils::KovFileUtil {

bool DeleteFileIfExist(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  // False without an error means that the file vanished after the check above.
  const bool wasRemoved = std::filesystem::remove(path, error);
  if (error) throw Runtime::FileError("Cannot delete {}: {}", path.string(), error.message());
  return wasRemoved;
}

bool DeleteFilesIfExist(const std::vector<std::filesystem::path>& paths) {
  bool allExisted = true;
  // The &= lets the loop go on after a missing file; an exception still ends it and leaves later
  // paths alone.
  for (const auto& path : paths) allExisted &= DeleteFileIfExist(path);
  return allExisted;
}

}  // namespace Kovenza::Utils::KovFileUtil

#pragma once

#include <filesystem>
#include <optional>

namespace Kovenza::Engine::Data::Model {

/// Where a data store keeps its files.
enum class KovAppDataPath {
  Default,             ///< The application's own data folder.
  PersistentDataPath,  ///< The player's writable data folder.
  Resources,           ///< The shipped resources, which are no folder to write to.
};

/// The folder that `dataPath` stands for, if it is one.
std::optional<std::filesystem::path> GetFolder(KovAppDataPath dataPath);

}  // namespace Kovenza::Engine::Data::Model

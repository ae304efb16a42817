#pragma once

namespace Kovenza::Engine::Data::Model {

/// Where a data store keeps its files.
enum class KovAppDataPath {
  Default,             ///< The application's own data folder.
  PersistentDataPath,  ///< The player's writable data folder.
  Resources,           ///< The shipped resources, which are no folder to write to.
};

}  // namespace Kovenza::Engine::Data::Model

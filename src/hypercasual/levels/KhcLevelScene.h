#pragma once

#include <string>

#include "runtime/content/Scenes.h"

namespace Kovenza::HyperCasual::Engine::Level {

/// A scene of the build list that is a level.
struct KhcLevelScene {
  /// Both return at once, and the scene opens at the start of the next frame.
  void Load(Runtime::LoadMode mode = Runtime::LoadMode::Single) const {
    Runtime::Scenes::Current().Load(BuildIndex, mode);
  }
  void LoadAsync(Runtime::LoadMode mode = Runtime::LoadMode::Single) const { Load(mode); }

  bool IsTutorial = false;
  int BuildIndex = 0;
  int LevelIndex = 0;  ///< The number that ends its name.
  std::string Name;
  std::string Path;
};

}  // namespace Kovenza::HyperCasual::Engine::Level

#pragma once

#include <optional>
#include <string>

#include "runtime/reflection/TypeBuilder.h"

namespace Kovenza::HyperCasual::Engine {

/// The kit's entries in the key-value store (docs/saves/preferences.md).
enum class KhcEnginePrefKeys { LevelInfo, UserInfo, CurrentLevel, UnlockedMaxLevel };

struct KhcLevelInfoEntity {
  static void Describe(Runtime::TypeBuilder<KhcLevelInfoEntity>& type);
  /// The stored record. A damaged one is logged, copied to "LevelInfo.damaged" and counts as none.
  static std::optional<KhcLevelInfoEntity> ReadStored();

  /// Both the current level's position among the level scenes and the number in its name.
  int CurrentLevelIndex = 0;
  /// How often the player has advanced. It never wraps; the level shown is this plus one.
  int FakeLevelIndex = 0;
};

struct KhcUserInfoEntity {
  static void Describe(Runtime::TypeBuilder<KhcUserInfoEntity>& type);
  /// The stored record. A damaged one is logged, copied to "UserInfo.damaged" and counts as none.
  static std::optional<KhcUserInfoEntity> ReadStored();

  std::optional<std::string> UserName;
};

}  // namespace Kovenza::HyperCasual::Engine

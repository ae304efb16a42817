#pragma once

#include <string_view>

#include "runtime/content/Resources.h"

namespace Kovenza::Casaloft::Engine {

namespace ConfigPaths {
inline constexpr std::string_view Presentation =
    "Data/Configuration/Presentation/PresentationConfig";
inline constexpr std::string_view Character = "Data/Configuration/Upgrade/CharacterConfig";
inline constexpr std::string_view Worker = "Data/Configuration/Upgrade/WorkerConfig";
inline constexpr std::string_view Customer = "Data/Configuration/Upgrade/CustomerConfig";
inline constexpr std::string_view Spawner = "Data/Configuration/Upgrade/SpawnerConfig";
inline constexpr std::string_view Cashier = "Data/Configuration/Upgrade/CashierSpawnerConfig";
}  // namespace ConfigPaths

/// The configuration at `path`, the finder of a component's `FindOnce` when content has left its
/// reference empty. A content error when the shop has none.
template <class Config>
Runtime::Ref<Config> LoadConfig(std::string_view path) {
  Runtime::Ref<Config> config = Runtime::Resources::Load<Config>(path);
  if (!config) throw Runtime::ContentError("The configuration '{}' is missing", path);
  return config;
}

}  // namespace Kovenza::Casaloft::Engine

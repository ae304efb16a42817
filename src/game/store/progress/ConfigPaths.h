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

/// The asset in `field`, which is filled from `path` when content has left it empty.
template <class Config>
Config& LoadOnce(Runtime::Ref<Config>& field, std::string_view path) {
  if (!field) field = Runtime::Resources::Load<Config>(path);
  if (!field) throw Runtime::ContentError("The configuration '{}' is missing", path);
  return *field;
}

}  // namespace Kovenza::Casaloft::Engine

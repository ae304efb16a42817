/*
 * Gathers configuration assets from the resource folder and from memory, and detects when two of
 * them would write the same file. Both single-source listings pass through IgnoreDefaultsByBase,
 * and the combined one is built from those two.
 */
#include "config/services/KovCustomAssetConfigUtils.h"

#include <algorithm>

#include "config/assets/KovCustomAssetConfigExt.h"
#include "runtime/content/Resources.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Utils::KovCustomAssetConfigUtils {

using Extensions::KovCustomAssetConfigExt::IgnoreDefaultsByBase;
using Model::KovCustomAssetConfigBase;

Runtime::Ref<Model::KovCustomAssetConfigLoadServiceConfigBase> LoadServiceConfig() {
  return Runtime::Resources::Load<Model::KovCustomAssetConfigLoadServiceConfigBase>(
      "Data/Configuration/KovCustomAssetConfigServiceConfig");
}

Configs GetResourcesConfigs() {
  return IgnoreDefaultsByBase(
      Runtime::Resources::LoadAll<KovCustomAssetConfigBase>(ResourceFolder));
}

Configs GetLoadedConfigs() {
  return IgnoreDefaultsByBase(Runtime::FindAssets<KovCustomAssetConfigBase>());
}

Configs GetConfigs() {
  // The resources are copied out of their generator because the list is needed twice: to be
  // yielded first, and then to be searched for each asset in memory.
  const auto resources = GetResourcesConfigs().ToVector();
  for (const auto& config : resources) co_yield config;
  for (const auto& config : GetLoadedConfigs()) {
    if (std::ranges::count(resources, config) == 0) co_yield config;
  }
}

Runtime::Ref<KovCustomAssetConfigBase> FindFileSharer(
    std::span<const Runtime::Ref<KovCustomAssetConfigBase>> registered,
    const Model::IKovCustomAssetConfigLoadServiceConfig& settings,
    const KovCustomAssetConfigBase& config) {
  // This throws when the settings have no root, even if nothing is registered.
  const std::filesystem::path file = settings.GetFilePath(config);
  for (const auto& other : registered) {
    // The comparison by address keeps an asset that is already registered from counting as its own
    // sharer.
    if (other && other.Get() != &config && settings.GetFilePath(*other) == file) return other;
  }
  return {};
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Utils::KovCustomAssetConfigUtils

/*
 * Saves assets with the settings of the load service, so that reading and writing agree on the
 * path of each file. `Save` throws to its caller, while the operations on all assets go through
 * `ForEachConfig`, which guards each asset separately. The load service is looked up on first need
 * and then kept.
 */
#include "config/services/KovCustomAssetConfigSaveService.h"

#include <algorithm>

#include "runtime/core/Files.h"
#include "runtime/core/FindOnce.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {

using Model::KovCustomAssetConfigBase;

void KovCustomAssetConfigSaveComponent::Save(const KovCustomAssetConfigBase& config) {
  const KovCustomAssetConfigLoadServiceConfigJsonWriter writer{GetLoadService().GetConfig()};
  const KovConfigList& registered = GetLoadService().GetConfigs();
  // Only an asset that the load service has not taken in can write over another's file.
  if (std::ranges::find(registered, &config, &Runtime::Ref<KovCustomAssetConfigBase>::Get) ==
      registered.end()) {
    // Registered assets skip this search, as `Register` has already checked them. The throw comes
    // before the writer runs, so the owner's file stays untouched.
    if (const auto sharer =
            Utils::KovCustomAssetConfigUtils::FindFileSharer(registered, *writer.Config, config)) {
      throw Runtime::Error("{} is not saved: its file {} belongs to {}", config.GetDebugName(),
                           writer.Config->GetFilePath(config).string(), sharer->GetDebugName());
    }
  }
  writer.Write(writer.Config->GetFilePath(config), config);
}

void KovCustomAssetConfigSaveComponent::SaveAll() {
  ForEachConfig([this](const KovCustomAssetConfigBase& config) { Save(config); });
}

void KovCustomAssetConfigSaveComponent::DeleteAllSave() {
  ForEachConfig([this](const KovCustomAssetConfigBase& config) {
    Runtime::Files::Remove(GetLoadService().GetConfig()->GetFilePath(config));
  });
}

// The files go first: in the opposite order, anything saved in the course of the reset would be
// deleted again.
void KovCustomAssetConfigSaveComponent::HardReset() {
  DeleteAllSave();
  GetLoadService().Reset();
}

IKovCustomAssetConfigLoadService& KovCustomAssetConfigSaveComponent::GetLoadService() {
  return *Runtime::FindOnce(
      _loadService, [this]() -> Runtime::Ref<IKovCustomAssetConfigLoadService> {
        // A load service on the same object wins, so a pair of components can work on its own set
        // of assets.
        if (auto own = GetComponent<IKovCustomAssetConfigLoadService>()) return own;
        // The first saves come while the global load service is still loading.
        if (auto found =
                Runtime::FindFirst<IKovCustomAssetConfigLoadService>(Runtime::Inactive::Include)) {
          return found;
        }
        return KovCustomAssetConfigLoadService::GetInstance();
      });
}

void KovCustomAssetConfigSaveComponent::ForEachConfig(
    Runtime::FunctionRef<void(const KovCustomAssetConfigBase&)> action) {
  // The loop runs over a copy, since an action may cause a registration that grows the list. The
  // guard catches what `Save` throws, so one refused asset does not end a `SaveAll`.
  for (const auto& config : KovConfigList(GetLoadService().GetConfigs())) {
    if (config) Runtime::RunGuarded(config.Get(), [&] { action(*config); });
  }
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset

#include "config/services/KovCustomAssetConfigSaveService.h"

#include "runtime/core/Files.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {

using Model::KovCustomAssetConfigBase;

void KovCustomAssetConfigSaveComponent::Save(const KovCustomAssetConfigBase& config) {
  const KovCustomAssetConfigLoadServiceConfigJsonWriter writer{GetLoadService().GetConfig()};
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

void KovCustomAssetConfigSaveComponent::HardReset() {
  DeleteAllSave();
  GetLoadService().Reset();
}

IKovCustomAssetConfigLoadService& KovCustomAssetConfigSaveComponent::GetLoadService() {
  if (!_loadService) _loadService = GetComponent<IKovCustomAssetConfigLoadService>();
  // The first saves come while the global load service is loading and cannot be asked for yet.
  if (!_loadService) {
    _loadService = Runtime::FindFirst<IKovCustomAssetConfigLoadService>(Runtime::Inactive::Include);
  }
  if (!_loadService) _loadService = KovCustomAssetConfigLoadService::GetInstance();
  return *_loadService;
}

void KovCustomAssetConfigSaveComponent::ForEachConfig(
    Runtime::FunctionRef<void(const KovCustomAssetConfigBase&)> action) {
  for (const auto& config : KovConfigList(GetLoadService().GetConfigs())) {
    if (config) Runtime::RunGuarded(config.Get(), [&] { action(*config); });
  }
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset

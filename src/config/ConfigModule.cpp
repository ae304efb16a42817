/*
 * Puts the configuration types into a module named "Config", on top of the foundation layer, which
 * is registered first. The asset configs go in ahead of the services that load, save and locate
 * them, and the app config types come last.
 */
#include "config/ConfigModule.h"

#include "config/app/KovAppConfigLoader.h"
#include "config/assets/KovSerializableSprite.h"
#include "config/assets/KovSwitchConfigs.h"
#include "config/services/KovCustomAssetConfigLocator.h"
#include "config/services/KovCustomAssetConfigSaveService.h"
#include "foundation/FoundationModule.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterConfig(Runtime::TypeRegistry& registry) {
  RegisterFoundation(registry);
  Runtime::Module* module = registry.AddModule("Config");
  // Without a module the call ends before a single config type is added, though the foundation
  // layer has been registered by then. The namespaces below stay local to this function, so they
  // shorten the type lists without leaking further.
  if (!module) return;

  using namespace Engine::Data::Configuration::AppConfig;
  using namespace Engine::Data::Configuration::AppConfig::Model;
  using namespace Engine::Data::Configuration::CustomAsset;
  using namespace Engine::Data::Configuration::CustomAsset::Model;
  module->Add<IKovConfig, IKovCustomAssetConfig, KovCustomAssetConfigBase, KovSwitchConfigBase,
              KovAudioConfig, KovVibrationConfig,
              Engine::Data::Configuration::Model::KovSerializableSprite>();
  module->Add<IKovCustomAssetConfigLoadServiceConfig, KovCustomAssetConfigLoadServiceConfigBase,
              KovCustomAssetConfigLoadServiceConfig>();
  module->Add<IKovCustomAssetConfigLoadService, IKovCustomAssetConfigSaveService,
              IKovCustomAssetConfigLocator, IKovCustomAssetConfigurable,
              KovCustomAssetConfigLoadService, KovCustomAssetConfigSaveService,
              KovCustomAssetConfigLocator>();
  module->Add<IKovAppConfig, IKovConfigLoader, IKovConfigurable, KovAppConfigBase,
              KovAppConfigLoader>();
}

}  // namespace Kovenza

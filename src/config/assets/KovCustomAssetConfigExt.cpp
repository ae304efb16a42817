/*
 * Passes the asset on to the global save service, so an error that service throws reaches the
 * caller of `Save`.
 */
#include "config/assets/KovCustomAssetConfigExt.h"

#include "config/services/KovCustomAssetConfigSaveService.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Extensions {

void KovCustomAssetConfigExt::Save(const Model::KovCustomAssetConfigBase& config) {
  KovCustomAssetConfigSaveService::GetInstance()->Save(config);
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Extensions

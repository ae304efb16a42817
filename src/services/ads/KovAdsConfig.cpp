/*
 * Binds the private fields of the two ad assets to the names the type system knows them by. Being
 * static members, the Describe functions can reach those fields.
 */
#include "services/ads/KovAdsConfig.h"

namespace Kovenza::Engine::Monetization::Ads::Configuration::Model {

void KovAdsConfig::Describe(Runtime::TypeBuilder<KovAdsConfig>& type) {
  type.Field("isEnabled", &KovAdsConfig::_isEnabled).Field("key", &KovAdsConfig::_key);
}

void KovAdUnitIds::Describe(Runtime::TypeBuilder<KovAdUnitIds>& type) {
  type.Field("bannerAdUnitId", &KovAdUnitIds::_bannerAdUnitId)
      .Field("interstitialAdUnitId", &KovAdUnitIds::_interstitialAdUnitId)
      .Field("rewardedAdUnitId", &KovAdUnitIds::_rewardedAdUnitId);
}

}  // namespace Kovenza::Engine::Monetization::Ads::Configuration::Model

/*
 * Chooses between a real ad provider and the fake one, and reads from the online choice whether
 * ads are enabled.
 */
#include "services/ads/KovAdsManager.h"

#include "runtime/core/FindOnce.h"

namespace Kovenza::Engine::Monetization::Ads {

bool KovAdsManagerComponent::IsEnabled() {
  // The fake provider inherits the same GetConfig, so the configuration asset still decides when
  // no real provider is present.
  const Runtime::Ref<IKovAdsConfig> config = GetOnline()->GetConfig();
  return config && config->IsEnabled();
}

Runtime::Ref<IKovAdsProvider> KovAdsManagerComponent::GetOffline() {
  return Runtime::FindOnce(_offline, [] { return KovFakeAdsProvider::GetInstance(); });
}

Runtime::Ref<IKovAdsProvider> KovAdsManagerComponent::GetOnline() {
  // A provider on this object goes first; without one the ads play offline.
  return Runtime::FindOnce(_online, [this] {
    // The search is by interface, so a provider of whatever class on this object is found.
    Runtime::Ref<IKovAdsProvider> own = GetSceneObject().GetComponent<IKovAdsProvider>();
    return own ? own : Runtime::Ref<IKovAdsProvider>(KovFakeAdsProvider::GetInstance());
  });
}

}  // namespace Kovenza::Engine::Monetization::Ads

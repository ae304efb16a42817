#include "services/ads/KovAdsManager.h"

namespace Kovenza::Engine::Monetization::Ads {

bool KovAdsManagerComponent::IsEnabled() {
  const Runtime::Ref<IKovAdsConfig> config = GetOnline()->GetConfig();
  return config && config->IsEnabled();
}

Runtime::Ref<IKovAdsProvider> KovAdsManagerComponent::GetOffline() {
  if (!_offline) _offline = KovFakeAdsProvider::GetInstance();
  return _offline;
}

Runtime::Ref<IKovAdsProvider> KovAdsManagerComponent::GetOnline() {
  if (!_online) _online = GetSceneObject().GetComponent<IKovAdsProvider>();
  if (!_online) _online = KovFakeAdsProvider::GetInstance();
  return _online;
}

}  // namespace Kovenza::Engine::Monetization::Ads

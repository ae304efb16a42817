#pragma once

#include "services/ads/KovAdsProvider.h"

namespace Kovenza::Engine::Monetization::Ads {

/// Hands out the provider for when the device is online and the one for when it is not.
class IKovAdsManager : public virtual IKovInitializable {
 public:
  /// What the online provider's configuration says; false without one.
  virtual bool IsEnabled() = 0;
  virtual Runtime::Ref<IKovAdsProvider> GetOffline() = 0;
  virtual Runtime::Ref<IKovAdsProvider> GetOnline() = 0;
};

/// The work of a manager. Each provider is looked up on first use and kept.
class KovAdsManagerComponent : public DesignPatterns::Singleton::KovSingletonComponent,
                               public virtual IKovAdsManager {
 public:
  bool IsEnabled() override;
  /// The fake provider.
  Runtime::Ref<IKovAdsProvider> GetOffline() override;
  /// The provider on the manager's own object, else the fake one.
  Runtime::Ref<IKovAdsProvider> GetOnline() override;

 protected:
  KovAdsManagerComponent() = default;

 private:
  Runtime::Ref<IKovAdsProvider> _offline;
  Runtime::Ref<IKovAdsProvider> _online;
};

template <class TInstance, class TConcrete = TInstance>
using KovAdsManagerBase =
    DesignPatterns::Singleton::KovGlobalSingletonBase<TInstance, TConcrete, KovAdsManagerComponent>;

class KovAdsManager : public KovAdsManagerBase<IKovAdsManager, KovAdsManager> {};

}  // namespace Kovenza::Engine::Monetization::Ads

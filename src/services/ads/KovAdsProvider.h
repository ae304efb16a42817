#pragma once

#include <optional>
#include <string>

#include "foundation/singletons/KovGlobalSingletonBase.h"
#include "runtime/async/Task.h"
#include "services/ads/KovAdsConfig.h"
#include "services/ads/KovAdsModel.h"
#include "services/analytics/KovAnalytics.h"

namespace Kovenza::Engine::Monetization::Ads {

using Configuration::Model::IKovAdsConfig;
using Configuration::Model::KovAdUnitIds;

/// One ad network, as the game sees it.
class IKovAdsProvider : public virtual IKovInitializable {
 public:
  virtual bool IsSupportedPlatform() const = 0;
  /// Whether the test ad units are used.
  virtual bool IsTestAdsEnabled() const = 0;

  virtual Runtime::Ref<IKovAdsConfig> GetConfig() = 0;
  virtual void SetConfig(Runtime::Ref<IKovAdsConfig> config) = 0;
  virtual Runtime::Ref<Analytics::IKovAnalytics> GetAnalytics() const = 0;
  virtual void SetAnalytics(Runtime::Ref<Analytics::IKovAnalytics> analytics) = 0;
  virtual Runtime::Ref<KovAdUnitIds> GetAdUnitIds() = 0;
  virtual void SetAdUnitIds(Runtime::Ref<KovAdUnitIds> adUnitIds) = 0;
  /// The resource folder of the provider's assets.
  virtual const std::string& GetDirectory() const = 0;
  virtual void SetDirectory(std::string directory) = 0;
  virtual const std::string& GetProviderName() const = 0;
  virtual void SetProviderName(std::string providerName) = 0;

  virtual void HideBannerAd() = 0;
  virtual bool IsReady() = 0;
  virtual bool IsBannerAdReady() = 0;
  virtual bool IsInterstitialAdReady() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual Runtime::Task<Model::KovBannerAdShowResult> ShowBannerAdAsync() = 0;
  virtual Runtime::Task<Model::KovBannerAdShowResult> ShowBannerAdAsync(
      Model::KovBannerAdPosition position) = 0;
  virtual Runtime::Task<Model::KovInterstitialAdShowResult> ShowInterstitialAdAsync() = 0;
  virtual Runtime::Task<Model::KovRewardedAdShowResult> ShowRewardedAdAsync() = 0;
};

/// The work of a provider: its configuration and ad-unit ids are loaded from `Directory` on first
/// use and kept once found, and every change of its initialised flag is told on the bus.
class KovAdsProviderComponent : public DesignPatterns::Singleton::KovSingletonComponent,
                                public virtual IKovAdsProvider,
                                public virtual IKovConstructible {
 public:
  static void Describe(Runtime::TypeBuilder<KovAdsProviderComponent>& type);

  /// A new value publishes `KovAdsEvents::OnInitialized`; the same one does nothing.
  void SetInitialized(bool isInitialized) override;
  /// On a supported platform only `Construct` with nothing: a real provider sets the flag once its
  /// network is ready. Elsewhere the fake provider stands in, and this one counts as initialised.
  void Initialize() override;

  bool IsSupportedPlatform() const override { return true; }
  bool IsTestAdsEnabled() const override { return false; }

  /// The asset that was set, else the one at `Directory` + `ConfigName`. Empty, with an error
  /// logged, when there is none; the next read looks again.
  Runtime::Ref<IKovAdsConfig> GetConfig() override;
  void SetConfig(Runtime::Ref<IKovAdsConfig> config) override { _config = std::move(config); }
  /// The asset that was set, else "Kov" "Android" ["Test"] "AdUnitIds" in `Directory`.
  Runtime::Ref<KovAdUnitIds> GetAdUnitIds() override;
  void SetAdUnitIds(Runtime::Ref<KovAdUnitIds> adUnitIds) override {
    _adUnitIds = std::move(adUnitIds);
  }
  Runtime::Ref<Analytics::IKovAnalytics> GetAnalytics() const override { return _analytics; }
  void SetAnalytics(Runtime::Ref<Analytics::IKovAnalytics> analytics) override {
    _analytics = std::move(analytics);
  }
  const std::string& GetDirectory() const override { return _directory; }
  void SetDirectory(std::string directory) override { _directory = std::move(directory); }
  const std::string& GetProviderName() const override { return _providerName; }
  void SetProviderName(std::string providerName) override {
    _providerName = std::move(providerName);
  }

  /// The provider that stands in on an unsupported platform.
  virtual Runtime::Ref<IKovAdsProvider> GetFakeAdsProvider() const { return _fakeAdsProvider; }
  virtual void SetFakeAdsProvider(Runtime::Ref<IKovAdsProvider> provider) {
    _fakeAdsProvider = std::move(provider);
  }
  virtual const std::string& GetConfigName() const { return _configName; }
  virtual void SetConfigName(std::string configName) { _configName = std::move(configName); }
  /// The ad unit whose ad is on screen, which a real provider sets while it shows one.
  virtual const std::optional<std::string>& GetCurrentAdUnitId() const { return _currentAdUnitId; }
  virtual void SetCurrentAdUnitId(std::optional<std::string> id) {
    _currentAdUnitId = std::move(id);
  }

  /// The first collaborator, when there is one, becomes `Analytics`; one of another type throws.
  void Construct(const KovDependencies& deps) override;

 protected:
  KovAdsProviderComponent() = default;

  /// The time an ad is on screen stops while the game is paused.
  void OnPause(bool isPaused) override;

 private:
  Runtime::Ref<KovAdUnitIds> _adUnitIds;
  Runtime::Ref<IKovAdsConfig> _config;
  std::string _directory = "Monetization/Ads/";
  Runtime::Ref<Analytics::IKovAnalytics> _analytics;
  std::string _providerName;
  Runtime::Ref<IKovAdsProvider> _fakeAdsProvider;
  std::string _configName = "KovAdsConfig";
  std::optional<std::string> _currentAdUnitId;
};

template <class TInstance, class TConcrete = TInstance>
using KovAdsProviderBase =
    DesignPatterns::Singleton::KovGlobalSingletonBase<TInstance, TConcrete,
                                                      KovAdsProviderComponent>;

/// The provider without a network: always ready, and every ad is shown and closed at once.
class KovFakeAdsProvider : public KovAdsProviderBase<IKovAdsProvider, KovFakeAdsProvider> {
 public:
  void Initialize() override { SetInitialized(true); }

  void HideBannerAd() override {}
  bool IsReady() override { return true; }
  bool IsBannerAdReady() override { return true; }
  bool IsInterstitialAdReady() override { return true; }
  bool IsRewardedAdReady() override { return true; }
  Runtime::Task<Model::KovBannerAdShowResult> ShowBannerAdAsync() override;
  Runtime::Task<Model::KovBannerAdShowResult> ShowBannerAdAsync(
      Model::KovBannerAdPosition position) override;
  Runtime::Task<Model::KovInterstitialAdShowResult> ShowInterstitialAdAsync() override;
  /// The reward is always received, with an amount of 0.
  Runtime::Task<Model::KovRewardedAdShowResult> ShowRewardedAdAsync() override;
};

}  // namespace Kovenza::Engine::Monetization::Ads

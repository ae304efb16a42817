/*
 * Holds what ad providers have in common, and the fake provider whose ads end at once.
 * Configuration and ad-unit ids are loaded lazily and cached, while Initialize either leaves the
 * work to a real provider or puts the fake one in its place. Changes of the initialised flag go
 * out on the message bus, and pausing the game also pauses the analytics timer of the current ad.
 */
#include "services/ads/KovAdsProvider.h"

#include "foundation/events/KovMessageBus.h"
#include "runtime/content/Resources.h"
#include "runtime/core/Log.h"
#include "runtime/core/Platform.h"

namespace Kovenza::Engine::Monetization::Ads {
namespace {

using Configuration::Model::KovAdsConfig;

/// The asset at `path`, else empty with an error that names the kind and the folder.
template <class Asset>
Runtime::Ref<Asset> LoadOrComplain(const std::string& path, std::string_view kind,
                                   const std::string& directory) {
  auto asset = Runtime::Resources::Load<Asset>(path);
  if (!asset) {
    Runtime::Log::Error("Could not find any '{}' file under '{}' path", kind, directory);
  }
  return asset;
}

}  // namespace

// Of the fields, only these four are described; analytics, provider name, fake provider and
// current ad unit are set in code.
void KovAdsProviderComponent::Describe(Runtime::TypeBuilder<KovAdsProviderComponent>& type) {
  type.Base<KovSingletonComponent>()
      .Field("adUnitIds", &KovAdsProviderComponent::_adUnitIds)
      .Field("config", &KovAdsProviderComponent::_config)
      .Field("Directory", &KovAdsProviderComponent::_directory)
      .Field("ConfigName", &KovAdsProviderComponent::_configName);
}

void KovAdsProviderComponent::SetInitialized(bool isInitialized) {
  if (isInitialized == IsInitialized()) return;
  // The flag changes before the event goes out, so a listener that asks the provider sees the new
  // state. Going back to false publishes too.
  KovSingletonComponent::SetInitialized(isInitialized);
  Reactive::Engine::KovMessageBus::Publish(Events::KovAdsEvents::OnInitialized{});
}

void KovAdsProviderComponent::Initialize() {
  if (IsSupportedPlatform()) {
    Construct({});
    return;
  }
  SetFakeAdsProvider(KovFakeAdsProvider::GetInstance());
  SetInitialized(true);
  Runtime::Log::Warning("{} is unsupported platform for 'Kov Ads'. Using fake one.",
                        Runtime::PlatformName);
}

Runtime::Ref<IKovAdsConfig> KovAdsProviderComponent::GetConfig() {
  // On an unsupported platform an unset configuration stays empty, with no search and no error
  // logged.
  if (_config || !IsSupportedPlatform()) return _config;
  // The parts are joined as they are, so the directory must end in a slash: the defaults give
  // "Monetization/Ads/KovAdsConfig".
  _config = LoadOrComplain<KovAdsConfig>(_directory + _configName, "KovAdsConfig", _directory);
  return _config;
}

Runtime::Ref<KovAdUnitIds> KovAdsProviderComponent::GetAdUnitIds() {
  if (_adUnitIds || !IsSupportedPlatform()) return _adUnitIds;
  // With test ads the name is "KovAndroidTestAdUnitIds", otherwise "KovAndroidAdUnitIds". The
  // choice is fixed once an asset is found, because later calls return the cached one.
  const std::string name =
      std::string("KovAndroid") + (IsTestAdsEnabled() ? "Test" : "") + "AdUnitIds";
  _adUnitIds = LoadOrComplain<KovAdUnitIds>(_directory + name, "KovAdUnitIds", _directory);
  return _adUnitIds;
}

void KovAdsProviderComponent::Construct(const KovDependencies& deps) {
  // Initialize passes no collaborators, so analytics set earlier stay in place.
  if (deps.Has(0)) SetAnalytics(deps.Get<Analytics::IKovAnalytics>(0));
}

void KovAdsProviderComponent::OnPause(bool isPaused) {
  KovSingletonComponent::OnPause(isPaused);
  const std::optional<std::string>& adUnit = GetCurrentAdUnitId();
  const Runtime::Ref<Analytics::IKovAnalytics> analytics = GetAnalytics();
  // Timers go by ad unit id, so without a current ad or analytics there is nothing to pause or
  // resume.
  if (!adUnit || !analytics) return;
  if (isPaused) {
    analytics->PauseTimer(*adUnit);
  } else {
    analytics->ResumeTimer(*adUnit);
  }
}

Runtime::Task<Model::KovBannerAdShowResult> KovFakeAdsProvider::ShowBannerAdAsync() {
  // The inner braces fill the KovAdShowResult base. Flags not named, such as IsOpened and
  // IsClicked, stay false.
  co_return Model::KovBannerAdShowResult{{.IsClosed = true, .IsLoaded = true}};
}

Runtime::Task<Model::KovBannerAdShowResult> KovFakeAdsProvider::ShowBannerAdAsync(
    Model::KovBannerAdPosition /*position*/) {
  return ShowBannerAdAsync();
}

Runtime::Task<Model::KovInterstitialAdShowResult> KovFakeAdsProvider::ShowInterstitialAdAsync() {
  co_return Model::KovInterstitialAdShowResult{{.IsClosed = true, .IsLoaded = true}};
}

Runtime::Task<Model::KovRewardedAdShowResult> KovFakeAdsProvider::ShowRewardedAdAsync() {
  Model::KovRewardedAdShowResult result;
  result.IsClosed = true;
  result.IsLoaded = true;
  // Callers waiting for a reward go on as if the ad had been watched, though `Type` stays empty.
  result.IsReceivedReward = true;
  co_return result;
}

}  // namespace Kovenza::Engine::Monetization::Ads

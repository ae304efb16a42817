/*
 * Exercises the ad providers, their manager, and the analytics that listen to both games and ads,
 * without a real network. Two test components stand at the ends: one provider whose platform and
 * test mode can be switched, and one analytics sink that keeps calls as text. The fixture
 * registers them beside the real services and counts the initialisation events on the message bus.
 * Configuration comes from asset files handed to the app, so leaving them out tests the missing
 * case. Objects are linked either by sharing a scene object or through Construct.
 */
#include "foundation/events/KovMessageBus.h"
#include "runtime/core/Time.h"
#include "runtime/scene/SceneObject.h"
#include "services/ServicesModule.h"
#include "services/ads/KovAdsManager.h"
#include "services/analytics/KovBasicAnalyticsEventsListener.h"
#include "support/TestApp.h"

namespace Kovenza::Engine::Monetization::Ads {
namespace {

using namespace Testing;
using namespace Analytics;
using Analytics::Model::KovAdAction;
using Analytics::Model::KovAdError;
using Analytics::Model::KovAdType;
using Analytics::Model::KovAnalyticsProgressionStatus;
using testing::ElementsAre;
using testing::IsEmpty;

/// Records what it is told, as text.
class Recorder : public KovAnalyticsBase<IKovAnalytics, Recorder> {
 public:
  void NewAdEvent(KovAdAction, KovAdType, const std::string&, const std::string&) override {}
  void NewAdEvent(KovAdAction, KovAdType, const std::string&, const std::string&,
                  std::int64_t) override {}
  void NewAdEvent(KovAdAction, KovAdType, const std::string&, const std::string&,
                  KovAdError) override {}
  // The empty overrides only satisfy the interface. Tests see progressions and the pausing and
  // resuming of timers, nothing else.
  void NewDesignEvent(const std::string&) override {}
  void NewDesignEvent(const std::string&, float) override {}
  void NewProgressionEvent(KovAnalyticsProgressionStatus status,
                           const std::string& progression) override {
    // The status is written as its number, so the start of level 0 reads "1 Level-0".
    calls.push_back(std::to_string(static_cast<int>(status)) + " " + progression);
  }
  void NewProgressionEvent(KovAnalyticsProgressionStatus, const std::string&, int) override {}
  void PauseTimer(const std::string& key) override { calls.push_back("pause " + key); }
  void ResumeTimer(const std::string& key) override { calls.push_back("resume " + key); }
  void StartTimer(const std::string&) override {}
  std::int64_t StopTimer(const std::string&) override { return 0; }

  std::vector<std::string> calls;
};

/// A provider without a network, for the base's own behaviour.
class Network : public KovAdsProviderBase<IKovAdsProvider, Network> {
 public:
  bool IsSupportedPlatform() const override { return isSupported; }
  bool IsTestAdsEnabled() const override { return isTest; }
  void HideBannerAd() override {}
  // Never ready, unlike the fake provider, so a test can tell which of the two it was given.
  bool IsReady() override { return false; }
  bool IsBannerAdReady() override { return false; }
  bool IsInterstitialAdReady() override { return false; }
  bool IsRewardedAdReady() override { return false; }
  Runtime::Task<Model::KovBannerAdShowResult> ShowBannerAdAsync() override { co_return {}; }
  Runtime::Task<Model::KovBannerAdShowResult> ShowBannerAdAsync(
      Model::KovBannerAdPosition) override {
    co_return {};
  }
  Runtime::Task<Model::KovInterstitialAdShowResult> ShowInterstitialAdAsync() override {
    co_return {};
  }
  Runtime::Task<Model::KovRewardedAdShowResult> ShowRewardedAdAsync() override { co_return {}; }

  // Set these before the call that reads them: the platform before Initialize, the test mode
  // before the ad units are asked for.
  bool isSupported = true;
  bool isTest = false;
};

void Register(Runtime::TypeRegistry& registry) {
  RegisterServices(registry);
  // The two test types have to be registered as well before the app can add them as components.
  registry.AddModule("Test")->Add<Recorder, Network>();
}

class Ads : public testing::Test {
 protected:
  explicit Ads(ContentFiles files = {})
      : app({.registerTypes = Register, .files = std::move(files)}) {
    // Subscribing comes after the app is built and before a test adds a provider, so the first
    // announcement is counted too.
    Reactive::Engine::KovMessageBus::OnEvent<Events::KovAdsEvents::OnInitialized>().Subscribe(
        [this](auto&) { ++initializations; });
  }

  template <class T>
  static T Take(Runtime::Task<T> task) {
    std::optional<T> result;
    // The lambda captures nothing on purpose. A coroutine keeps its parameters alive but not the
    // closure, which may be gone before it ends.
    const auto keep = [](Runtime::Task<T> from, std::optional<T>* to) -> Runtime::Task<> {
      *to = co_await from;
    };
    Runtime::StartTask(nullptr, keep(std::move(task), &result));
    // No frame is run in between, so this works only for tasks that finish without waiting. With
    // any other, value() throws.
    return result.value();
  }

  TestApp app;
  int initializations = 0;
};

TEST_F(Ads, AManagerWithoutAProviderHandsOutTheFakeOneReadyForEverything) {
  const auto manager = app.Add<KovAdsManager>();
  const Runtime::Ref<IKovAdsProvider> fake = manager->GetOffline();
  // With no provider beside the manager, the online one falls back to the same fake object.
  EXPECT_EQ(manager->GetOnline(), fake);
  EXPECT_EQ(fake, KovFakeAdsProvider::GetInstance());
  EXPECT_TRUE(fake->IsInitialized());
  // One event, although the fake was reached through the manager twice and through its own
  // accessor.
  EXPECT_EQ(initializations, 1);
  EXPECT_TRUE(fake->IsReady() && fake->IsBannerAdReady() && fake->IsInterstitialAdReady() &&
              fake->IsRewardedAdReady());

  const auto banner = Take(fake->ShowBannerAdAsync(Model::KovBannerAdPosition::Center));
  EXPECT_TRUE(banner.IsClosed && banner.IsLoaded && !banner.IsFailed && !banner.Exception);
  const auto interstitial = Take(fake->ShowInterstitialAdAsync());
  // The fake reports the ad as loaded and closed but never as opened, so code that waits for the
  // opening will not hear of it here.
  EXPECT_TRUE(interstitial.IsClosed && interstitial.IsLoaded && !interstitial.IsOpened);
  const auto rewarded = Take(fake->ShowRewardedAdAsync());
  EXPECT_TRUE(rewarded.IsReceivedReward && rewarded.IsClosed);
  // A reward is reported as received even though it has neither an amount nor a type.
  EXPECT_EQ(rewarded.Amount, 0);
  EXPECT_FALSE(rewarded.Type);
}

TEST_F(Ads, TellsEachChangeOfTheInitialisedFlag) {
  const auto network = app.Add<Network>();
  network->Initialize();
  // On a supported platform Initialize alone does not set the flag; that is left to the provider
  // through SetInitialized.
  EXPECT_FALSE(network->IsInitialized());
  for (const bool value : {true, true, false}) network->SetInitialized(value);
  // The second true changes nothing and stays silent. The first true and the final false each
  // raise an event, so listeners also hear when the flag is cleared.
  EXPECT_EQ(initializations, 2);
}

TEST_F(Ads, AnUnsupportedPlatformUsesTheFakeProvider) {
  const auto network = app.Add<Network>();
  network->isSupported = false;
  network->Initialize();
  // Here Initialize does complete, because the fake provider takes over.
  EXPECT_TRUE(network->IsInitialized());
  EXPECT_EQ(network->GetFakeAdsProvider(), KovFakeAdsProvider::GetInstance());
  EXPECT_THAT(app.TakeLog(Runtime::LogLevel::Warning),
              ElementsAre("Linux is unsupported platform for 'Kov Ads'. Using fake one."));
  EXPECT_FALSE(network->GetConfig());
  EXPECT_FALSE(network->GetAdUnitIds());
}

TEST_F(Ads, AMissingConfigurationIsLoggedOnEveryReadAndDisablesAds) {
  const auto network = app.Add<Network>();
  const auto manager = network->GetSceneObject().AddComponent<KovAdsManager>();
  // A provider on the manager's own scene object is found without any further setup.
  EXPECT_EQ(manager->GetOnline(), Runtime::Ref<IKovAdsProvider>(network));
  EXPECT_FALSE(manager->IsEnabled());
  EXPECT_FALSE(network->GetAdUnitIds());
  EXPECT_FALSE(manager->IsEnabled());
  const std::string config =
      "Could not find any 'KovAdsConfig' file under 'Monetization/Ads/' path";
  EXPECT_THAT(
      app.TakeErrors(),
      ElementsAre(config, "Could not find any 'KovAdUnitIds' file under 'Monetization/Ads/' path",
                  config));
}

TEST_F(Ads, PausingStopsTheTimerOfTheAdOnScreen) {
  const auto network = app.Add<Network>();
  const auto recorder = app.Add<Recorder>();
  network->Construct({recorder});
  app.GetApplication().SetPaused(true);
  app.GetApplication().SetPaused(false);
  // Without an ad on screen there is no timer to stop, so pausing the app says nothing.
  EXPECT_THAT(recorder->calls, IsEmpty());

  network->SetCurrentAdUnitId("banner-1");
  app.GetApplication().SetPaused(true);
  app.GetApplication().SetPaused(false);
  EXPECT_THAT(recorder->calls, ElementsAre("pause banner-1", "resume banner-1"));

  // The provider is not an analytics object, and Construct refuses it instead of ignoring it.
  EXPECT_THROW(network->Construct({network}), Runtime::ArgumentError);
}

class AdsWithAssets : public Ads {
 protected:
  // The configuration turns ads off, so the manager's answer can come from the file. The only ad
  // units are those for test mode.
  AdsWithAssets()
      : Ads({{"Monetization/Ads/KovAdsConfig.asset.json",
              R"({"type": "KovAdsConfig", "isEnabled": false, "key": "k"})"},
             {"Monetization/Ads/KovAndroidTestAdUnitIds.asset.json",
              R"({"type": "KovAdUnitIds", "rewardedAdUnitId": "test-rewarded"})"}}) {}
};

TEST_F(AdsWithAssets, LoadsTheConfigurationAndTheAdUnitsOfItsMode) {
  const auto network = app.Add<Network>();
  const auto manager = network->GetSceneObject().AddComponent<KovAdsManager>();
  // Disabled because the file says so and not because it is missing; the key read next confirms
  // that it was loaded.
  EXPECT_FALSE(manager->IsEnabled());
  EXPECT_EQ(network->GetConfig()->GetKey(), "k");
  // This has to come before the first read of the ad units, since there is no asset for the normal
  // mode.
  network->isTest = true;
  EXPECT_EQ(network->GetAdUnitIds()->GetRewardedAdUnitId(), "test-rewarded");
}

TEST_F(Ads, LevelsBecomeProgressionEvents) {
  const auto recorder = app.Add<Recorder>();
  recorder->LevelStart(0);
  recorder->LevelFail(12);
  recorder->LevelSuccess("Bonus");
  // A start is 1, a success 2 and a failure 3. Level numbers get the prefix "Level-", while a name
  // is passed on unchanged.
  EXPECT_THAT(recorder->calls, ElementsAre("1 Level-0", "3 Level-12", "2 Bonus"));

  recorder->Initialize("first");
  recorder->Initialize("");
  // The empty id of the second call does not replace the first one.
  EXPECT_EQ(recorder->GetUserId(), "first");
  EXPECT_TRUE(recorder->IsInitialized());
}

TEST_F(Ads, AListenerIsQuietForItsFirstSecondsOfRealTime) {
  using Analytics::Events::Listener::AppBasicAnalyticsEventsListener;
  // Game time stands still from here on, so the listener can only get past its quiet period by
  // real time.
  Runtime::Time::SetScale(0);
  const auto listener = app.Add<AppBasicAnalyticsEventsListener>();
  EXPECT_FALSE(listener->GetAnalytics());
  listener->SetStartTime(Runtime::Time::GetUnscaledNow() - 5);
  // Exactly five seconds are not enough. The single step below goes just beyond them and ends the
  // quiet period.
  EXPECT_FALSE(listener->IsElapsedTimeValid());
  app.Step();
  EXPECT_TRUE(listener->IsElapsedTimeValid());

  const auto recorder = app.Add<Recorder>();
  // Until this call the listener has no analytics, as the check above shows. An object of another
  // type is refused with an exception.
  listener->Construct({recorder});
  EXPECT_EQ(listener->GetAnalytics(), Runtime::Ref<IKovAnalytics>(recorder));
  EXPECT_THROW(listener->Construct({listener}), Runtime::ArgumentError);
  // The brackets and the blank after the comma are dropped, but the comma stays.
  EXPECT_EQ(listener->NicifyValue("[a, b]"), "a,b");
}

}  // namespace
}  // namespace Kovenza::Engine::Monetization::Ads

namespace Kovenza::Engine::Analytics::Events::Listener {
namespace {

TEST(AppBasicAnalyticsEventsListener, FindsItsConfigurationThroughTheLocator) {
  Testing::TestApp app({.registerTypes = RegisterServices,
                        .files = {{"Data/Configuration/Analytics.asset.json",
                                   R"({"type": "AppBasicAnalyticsConfig", "id": 9})"}}});
  const auto listener = app.Add<AppBasicAnalyticsEventsListener>();
  // The test never hands over a configuration: the listener has to find the asset by itself.
  const auto config = listener->GetConfig();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetAssetName(), "Analytics");
  // Asking again gives the very same object, not a second copy.
  EXPECT_EQ(listener->GetConfig(), config);
}

}  // namespace
}  // namespace Kovenza::Engine::Analytics::Events::Listener

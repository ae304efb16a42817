/*
 * Makes the service types known to the type registry, after those of the UI layer on which they
 * build. The types go into one module named "Services", in groups for store and settings, ads,
 * analytics and random users. A new type of these services has to join one of the lists to be
 * registered here.
 */
#include "services/ServicesModule.h"

#include "runtime/reflection/TypeRegistry.h"
#include "services/KovServicesSettings.h"
#include "services/ads/KovAdsManager.h"
#include "services/analytics/KovBasicAnalyticsEventsListener.h"
#include "services/randomuser/KovLocalRandomUserController.h"
#include "services/store/KovStoreAppVersionApi.h"
#include "services/store/KovStoreViews.h"
#include "ui/UIModule.h"

namespace Kovenza {

void RegisterServices(Runtime::TypeRegistry& registry) {
  RegisterUI(registry);
  Runtime::Module* module = registry.AddModule("Services");
  // Without a module nothing is added, but RegisterUI has already run by then.
  if (!module) return;

  namespace View = Engine::Presentation::View;
  using namespace Engine::Monetization::Ads;
  using namespace Engine::Analytics;
  using namespace Engine::Analytics::Events::Listener;
  module->Add<Engine::Web::Api::KovServicesSettings, Engine::Web::Api::Store::KovStoreAppVersionApi,
              View::Web::Api::Store::KovUpdateAppVersionView, View::Store::KovStoreRateUsPanelView,
              View::Store::KovStoreButtonViewBase, View::Store::KovRateUsButtonView,
              View::Store::KovStoreMoreGamesButtonView,
              View::Feedback::Mail::KovFeedbackMailButtonView>();
  // Interfaces stand beside their implementations, and each before the classes derived from it.
  // KovAdsManagerComponent looks for its provider by the interface, IKovAdsProvider.
  module->Add<Configuration::Model::IKovAdsConfig, Configuration::Model::KovAdsConfig,
              Configuration::Model::KovAdUnitIds, IKovAdsProvider, KovAdsProviderComponent,
              KovFakeAdsProvider, IKovAdsManager, KovAdsManagerComponent, KovAdsManager>();
  module->Add<IKovAnalytics, KovAnalyticsComponent, KovBasicAnalyticsEventsListenerComponent,
              AppBasicAnalyticsEventsListener,
              Data::Configuration::CustomAsset::Model::AppBasicAnalyticsConfig>();
  module->Add<RandomUserApi::Engine::KovLocalRandomUserController>();
}

}  // namespace Kovenza

/*
 * Runs the life of an event listener: creation notes the time and then registers the handlers,
 * destruction unregisters them. Handlers ask `IsElapsedTimeValid` before they report. The app's
 * listener adds a settings asset that is looked up on demand.
 */
#include "services/analytics/KovBasicAnalyticsEventsListener.h"

#include <algorithm>

#include "config/services/KovCustomAssetConfigLocator.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Time.h"

namespace Kovenza::Engine::Analytics::Events::Listener {

void KovBasicAnalyticsEventsListenerComponent::Describe(
    Runtime::TypeBuilder<KovBasicAnalyticsEventsListenerComponent>& type) {
  type.Base<KovSingletonComponent>().Field(
      "InitialListenDelay", &KovBasicAnalyticsEventsListenerComponent::InitialListenDelay);
}

bool KovBasicAnalyticsEventsListenerComponent::IsElapsedTimeValid() const {
  // Strictly greater: with a delay of 5, an event at exactly 5 seconds is still held back.
  return GetElapsedTime() > InitialListenDelay;
}

double KovBasicAnalyticsEventsListenerComponent::GetElapsedTime() const {
  return Runtime::Time::GetUnscaledNow() - GetStartTime();
}

void KovBasicAnalyticsEventsListenerComponent::Construct(const KovDependencies& deps) {
  if (deps.Has(0)) SetAnalytics(deps.Get<IKovAnalytics>(0));
}

std::string KovBasicAnalyticsEventsListenerComponent::NicifyValue(std::string value) const {
  // Removes each of these characters wherever it stands, not just at the ends; tabs and line
  // breaks stay.
  for (const char removed : {' ', '[', ']'}) std::erase(value, removed);
  return value;
}

void KovBasicAnalyticsEventsListenerComponent::OnCreate() {
  KovSingletonComponent::OnCreate();
  Construct({});
  // Must come before the handlers are registered. With the start time still 0, an event 60 seconds
  // into the run would count as 60 seconds elapsed and slip past the delay.
  SetStartTime(Runtime::Time::GetUnscaledNow());
  RegisterEventHandlers();
}

void KovBasicAnalyticsEventsListenerComponent::OnDestroy() {
  UnRegisterEventHandlers();
  KovSingletonComponent::OnDestroy();
}

void AppBasicAnalyticsEventsListener::Describe(
    Runtime::TypeBuilder<AppBasicAnalyticsEventsListener>& type) {
  type.Base<KovBasicAnalyticsEventsListenerComponent>().Field(
      "config", &AppBasicAnalyticsEventsListener::_config);
}

Runtime::Ref<AppBasicAnalyticsEventsListener::Config> AppBasicAnalyticsEventsListener::GetConfig() {
  return Runtime::FindOnce(_config, [] {
    return Engine::Data::Configuration::CustomAsset::KovCustomAssetConfigLocator::GetInstance()
        ->Get<Config>();
  });
}

}  // namespace Kovenza::Engine::Analytics::Events::Listener

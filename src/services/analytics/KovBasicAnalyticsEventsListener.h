#pragma once

#include <string>

#include "config/assets/KovCustomAssetConfigBase.h"
#include "foundation/singletons/KovGlobalSingletonBase.h"
#include "services/analytics/KovAnalytics.h"

namespace Kovenza::Engine::Analytics::Events::Listener {

/// The work of a listener that turns bus events into analytics calls. A subclass subscribes in
/// `RegisterEventHandlers`, and reports only once `IsElapsedTimeValid`: the first seconds after
/// start-up are quiet, in real time. Work it starts later belongs to the listener and ends with it.
class KovBasicAnalyticsEventsListenerComponent
    : public DesignPatterns::Singleton::KovSingletonComponent,
      public virtual IKovConstructible {
 public:
  static void Describe(Runtime::TypeBuilder<KovBasicAnalyticsEventsListenerComponent>& type);

  /// Whether more than `InitialListenDelay` seconds have passed since the listener was created.
  virtual bool IsElapsedTimeValid() const;

  /// Empty unless someone hands a service to `Construct` or sets one.
  virtual Runtime::Ref<IKovAnalytics> GetAnalytics() const { return _analytics; }
  virtual void SetAnalytics(Runtime::Ref<IKovAnalytics> analytics) {
    _analytics = std::move(analytics);
  }

  /// Real seconds since start-up at the listener's creation.
  virtual double GetStartTime() const { return _startTime; }
  virtual void SetStartTime(double seconds) { _startTime = seconds; }
  /// Real seconds since the listener's creation.
  virtual double GetElapsedTime() const;

  /// The first collaborator, when there is one, becomes `Analytics`; one of another type throws.
  void Construct(const KovDependencies& deps) override;

  /// `value` without spaces and brackets: "[a, b]" gives "a,b".
  virtual std::string NicifyValue(std::string value) const;

  /// Seconds of real time.
  float InitialListenDelay = 5;

 protected:
  KovBasicAnalyticsEventsListenerComponent() = default;

  void OnCreate() override;
  void OnDestroy() override;

  virtual void RegisterEventHandlers() {}
  virtual void UnRegisterEventHandlers() {}

 private:
  Runtime::Ref<IKovAnalytics> _analytics;
  double _startTime = 0;
};

template <class TInstance, class TConcrete = TInstance>
using KovBasicAnalyticsEventsListenerBase =
    DesignPatterns::Singleton::KovGlobalSingletonBase<TInstance, TConcrete,
                                                      KovBasicAnalyticsEventsListenerComponent>;

}  // namespace Kovenza::Engine::Analytics::Events::Listener

namespace Kovenza::Engine::Analytics::Events::Listener::Data::Configuration::CustomAsset::Model {

/// The game's analytics settings. It has none yet.
class AppBasicAnalyticsConfig
    : public Engine::Data::Configuration::CustomAsset::Model::KovCustomAssetConfigBase {};

}  // namespace
   // Kovenza::Engine::Analytics::Events::Listener::Data::Configuration::CustomAsset::Model

namespace Kovenza::Engine::Analytics::Events::Listener {

/// The game's listener. It listens to nothing yet.
class AppBasicAnalyticsEventsListener
    : public KovBasicAnalyticsEventsListenerBase<AppBasicAnalyticsEventsListener> {
 public:
  using Config = Data::Configuration::CustomAsset::Model::AppBasicAnalyticsConfig;

  static void Describe(Runtime::TypeBuilder<AppBasicAnalyticsEventsListener>& type);

  /// The asset that content names, else the registered one, which is then kept.
  Runtime::Ref<Config> GetConfig();

 private:
  Runtime::Ref<Config> _config;
};

}  // namespace Kovenza::Engine::Analytics::Events::Listener

/*
 * Defines what the game can report to an analytics service and a base class that does the
 * service-independent part. Callers work with the interface; the component keeps the user id and
 * routes each level call to `NewProgressionEvent` with a status. Ad events, design events,
 * progression events and timers stay pure virtual, so a concrete service has to implement them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/singletons/KovGlobalSingletonBase.h"

namespace Kovenza::Engine::Analytics::Model {

// The level calls of `KovAnalyticsComponent` send the last three. `Undefined` is 0, so a
// value-initialised status claims no outcome.
enum class KovAnalyticsProgressionStatus { Undefined = 0, Start = 1, Success = 2, Fail = 3 };

enum class KovAdAction {
  Undefined = 0,
  Loaded = 1,
  Show = 2,
  Error = 3,
  Clicked = 4,
  Request = 5,
  RewardReceived = 6
};

enum class KovAdType { Undefined = 0, Video = 1, RewardedVideo = 2, Interstitial = 3, Banner = 4 };

enum class KovAdError {
  Undefined = 0,
  Unknown = 1,
  Offline = 2,
  NoFill = 3,
  InternalError = 4,
  InvalidRequest = 5,
  UnableToPrecache = 6
};

}  // namespace Kovenza::Engine::Analytics::Model

namespace Kovenza::Engine::Analytics {

/// What an analytics service records: level progress, ads, design events and timers. The game
/// ships no service; a game that has one hands it to the listeners and ad providers.
class IKovAnalytics : public virtual IKovInitializable, public virtual IKovNamable {
 public:
  using IKovInitializable::Initialize;

  virtual const std::string& GetUserId() const = 0;
  virtual void SetUserId(std::string userId) = 0;
  // Declaring this overload would hide the inherited parameterless `Initialize`; the
  // using-declaration above keeps both callable through the interface.
  virtual void Initialize(const std::string& userId) = 0;

  virtual void LevelFail(int levelIndex) = 0;
  // For progressions that are not plain numbers. The name is passed on as given, without the
  // "Level-" prefix.
  virtual void LevelFail(const std::string& progression) = 0;
  virtual void LevelSuccess(int levelIndex) = 0;
  virtual void LevelSuccess(const std::string& progression) = 0;
  virtual void LevelStart(int levelIndex) = 0;
  virtual void LevelStart(const std::string& progression) = 0;

  virtual void NewAdEvent(Model::KovAdAction adAction, Model::KovAdType adType,
                          const std::string& adProviderName, const std::string& adPlacement) = 0;
  /// `duration` in milliseconds.
  virtual void NewAdEvent(Model::KovAdAction adAction, Model::KovAdType adType,
                          const std::string& adProviderName, const std::string& adPlacement,
                          std::int64_t duration) = 0;
  // The last argument alone tells this overload from the one with a duration. `KovAdError` is a
  // scoped enum and never converts to an integer, so `NoFill` comes here while a plain 3 means
  // three milliseconds.
  virtual void NewAdEvent(Model::KovAdAction adAction, Model::KovAdType adType,
                          const std::string& adProviderName, const std::string& adPlacement,
                          Model::KovAdError noAdReason) = 0;
  virtual void NewDesignEvent(const std::string& eventName) = 0;
  virtual void NewDesignEvent(const std::string& eventName, float eventValue) = 0;
  virtual void NewProgressionEvent(Model::KovAnalyticsProgressionStatus progressionStatus,
                                   const std::string& progression) = 0;
  virtual void NewProgressionEvent(Model::KovAnalyticsProgressionStatus progressionStatus,
                                   const std::string& progression, int score) = 0;

  virtual void PauseTimer(const std::string& key) = 0;
  virtual void ResumeTimer(const std::string& key) = 0;
  virtual void StartTimer(const std::string& key) = 0;
  /// The time the timer ran, in milliseconds.
  virtual std::int64_t StopTimer(const std::string& key) = 0;
};

/// The work of an analytics service: level numbers become progression events named "Level-<n>".
/// The events and timers are up to a concrete service.
class KovAnalyticsComponent : public DesignPatterns::Singleton::KovSingletonComponent,
                              public virtual IKovAnalytics {
 public:
  static constexpr std::string_view levelPrefix = "Level-";

  static void Describe(Runtime::TypeBuilder<KovAnalyticsComponent>& type);

  using KovSingletonComponent::Initialize;

  // Refers to the stored id itself: a later `SetUserId` shows through it, and it must not outlive
  // the component.
  const std::string& GetUserId() const override { return _userId; }
  void SetUserId(std::string userId) override { _userId = std::move(userId); }
  /// An empty `userId` keeps the one there is.
  void Initialize(const std::string& userId) override;

  void LevelFail(int levelIndex) override;
  void LevelFail(const std::string& progression) override;
  void LevelSuccess(int levelIndex) override;
  void LevelSuccess(const std::string& progression) override;
  void LevelStart(int levelIndex) override;
  void LevelStart(const std::string& progression) override;

 protected:
  // Protected because the class serves only as a base; with the event and timer methods still
  // abstract, it cannot be created on its own.
  KovAnalyticsComponent() = default;

 private:
  std::string _userId;
};

// With one argument the class is both the instance type and the concrete type. Give two when the
// singleton is to be reached through another type, such as an interface.
template <class TInstance, class TConcrete = TInstance>
using KovAnalyticsBase =
    DesignPatterns::Singleton::KovGlobalSingletonBase<TInstance, TConcrete, KovAnalyticsComponent>;

}  // namespace Kovenza::Engine::Analytics

#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {
class WorldText;
}
namespace Kovenza::Casaloft::Engine {
class PresentationConfig;
class UnlockConfig;
}  // namespace Kovenza::Casaloft::Engine

namespace Stackyard {

/// An unlock zone: drains the money of a player who stands in it, and opens its area as soon as the
/// price is paid. Its parent object is the zone that is seen, at half scale.
class Unlocker : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<Unlocker>& type);

  /// One tick: no more than the player has, nor more than the price that is left. The tick that
  /// pays the last of the price opens the zone.
  void SpendMoney();
  void StopSpending() { _cor.Stop(); }
  /// Shows the price, and opens the zone once nothing of it is left.
  void AppearHandle();
  bool IsPaid() const;

  Kovenza::Casaloft::Engine::PresentationConfig& GetPresentationConfig();

  Runtime::Ref<Kovenza::Casaloft::Engine::UnlockConfig> UnlockConfig;

 protected:
  void OnValidate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Runtime::Collider& other) override;
  void OnTriggerExit(Runtime::Collider& other) override;

 private:
  Runtime::Task<> Spend();
  void ShowPrice();
  void OpenArea();
  void ResizeZone(float scale);

  Runtime::Ref<Runtime::Transform> UnlockArea;
  Runtime::Ref<Runtime::Transform> Wall;
  Runtime::Ref<Runtime::WorldText> _resourceCountText;
  int DecreaseAmount = 1;      ///< Money moved by each tick.
  float countdownTime = 0.5f;  ///< Seconds from stepping in to the first tick.
  Runtime::Ref<Kovenza::Casaloft::Engine::PresentationConfig> presentationConfig;

  Runtime::Routine _cor;
  Runtime::Subscription _moneyChanges;
  bool isInInteraction = false;  ///< While the countdown runs.
  float timer = 0;
};

}  // namespace Stackyard

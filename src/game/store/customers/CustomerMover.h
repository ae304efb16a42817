#pragma once

#include "game/kit/animation/AnimatedComponent.h"
#include "game/kit/animation/MoveAnimationManager.h"
#include "game/store/StoreEvents.h"

namespace Runtime {
class NavMeshAgent;
}

namespace Kovenza::Casaloft::Engine {

class CustomerConfig;

/// A customer's visit: walk to a shelf and stand until the stack is full, queue at the counter
/// until it is empty, then walk out. The stations move the goods; the customer only walks, and
/// learns about its stack from its inventory's reports.
class CustomerMover : public Stackyard::AnimatedComponent {
 public:
  /// Every shop is built around these two world points.
  static constexpr Runtime::Vec3 PayPoint{0.66f, 0, -0.51f};
  static constexpr Runtime::Vec3 ExitPoint{2.7f, 0, 10};

  static void Describe(Runtime::TypeBuilder<CustomerMover>& type);

  /// Sets off for `loadPoint`. The other two points give way to `PayPoint` and `ExitPoint`.
  /// `unloadTime` is how many seconds it lingers with a full stack.
  void Initialize(Runtime::Vec3 loadPoint, Runtime::Vec3 unloadPoint, Runtime::Vec3 exitPoint,
                  float loadTime, float unloadTime);

  /// Where to wait for the counter. A customer who is in the line, or on the way, goes there now.
  void SetPlaceInLine(Runtime::Vec3 place);
  bool IsLeaving() const { return onExit; }

  CustomerConfig& GetCustomerConfig();

  /// From reaching the line to leaving it.
  bool isFormLine = false;
  /// Offered to listeners, but the customer plays its clips itself and raises neither.
  Runtime::Signal<> CustomerStartedMoving;
  Runtime::Signal<> CustomerStoppedMoving;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerStay(Runtime::Collider& other) override;

  /// Sends a customer whose stack is not full back to its shelf. Not part of the usual visit.
  virtual void GoLoadPoint(const CustomerEvent::StackingDone& report);
  virtual void GoUnloadPoint(const CustomerEvent::StackingDone& report);
  virtual void HandleRemainingDistance();

 private:
  void GoExitArea(const CustomerEvent::RemoveStackHandle& report);
  void WalkToLine();

  Runtime::Ref<Runtime::NavMeshAgent> _navMeshAgent;
  Runtime::Ref<CustomerConfig> customerConfig;

  Runtime::Vec3 _loadPoint;
  Runtime::Vec3 _unloadPoint = PayPoint;
  float _loadTime = 0;
  float _unloadTime = 0;
  bool _isCurrentDestinationLoad = false;
  bool onStackDone = false;
  bool onExit = false;
  /// False only on the way to the line, so that each arrival there is reported once.
  bool isOnce = true;
};

class CustomerAnimationManager : public Stackyard::MoveAnimationManager {
 protected:
  void OnCreate() override;
};

}  // namespace Kovenza::Casaloft::Engine

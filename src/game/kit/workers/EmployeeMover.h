#pragma once

#include "game/kit/animation/AnimatedComponent.h"
#include "game/kit/animation/MoveAnimationManager.h"
#include "game/store/StoreEvents.h"
#include "runtime/core/Reactive.h"

namespace Runtime {
class NavMeshAgent;
}
namespace Kovenza::Casaloft::Engine {
class WorkerConfig;
}
namespace Stackyard {
class InventoryManager;
namespace Pickables {
class PickableCollectorStockpiler;
}
}  // namespace Stackyard

namespace Stackyard::Employees {

/// The shelves that still have room on display.
std::vector<Runtime::Ref<Pickables::PickableCollectorStockpiler>> FindCandidateShelves();

/// A hired worker's decisions: stand at the spawner until the stack is full, carry it to a shelf
/// with room, stand there until it is empty. The stations move the boxes; the worker only walks,
/// and learns about its stack from its inventory's reports.
class EmployeeMover : public AnimatedComponent {
 public:
  static void Describe(Runtime::TypeBuilder<EmployeeMover>& type);

  /// A worker waits for its stack, not for a time, so the two times make no difference.
  void Initialize(Runtime::Vec3 loadPoint, Runtime::Vec3 unloadPoint, float loadTime,
                  float unloadTime);

  /// Heads for the spawner when empty, and for a shelf when loaded.
  void StateHandler();
  /// Tells the worker at once that its stack is not full.
  void Test();

  Kovenza::Casaloft::Engine::WorkerConfig& GetWorkerConfig();
  InventoryManager& GetInventoryManager();

  /// Offered to listeners, but the worker plays its clips itself and raises neither.
  Runtime::Signal<> EmployeeStartedMoving;
  Runtime::Signal<> EmployeeStoppedMoving;

 protected:
  using WorkerEvent = Kovenza::Casaloft::Engine::WorkerEvent;

  void OnCreate() override { RegisterEvent(); }
  void OnEnable() override { isStackEmpty = true; }

  virtual void RegisterEvent();
  /// Changes legs near either end of the trip.
  virtual void HandleRemainingDistance();
  virtual void IsStackEmpty(const WorkerEvent::RemoveStackHandle& report);

 private:
  template <class Report, auto Handler>
  void SubscribeToOwn();
  void IsStackFull(const WorkerEvent::StackingDone& report);
  void HandleItemTaken(bool isWholeStackEmpty);
  /// Sends a loaded worker to a random shelf with room, if there is one.
  void FindEmptyStock();
  /// False when no shelf has room, which leaves the choice as it was.
  bool ChooseShelf();

  Runtime::Ref<Runtime::NavMeshAgent> _navMeshAgent;
  Runtime::Ref<Kovenza::Casaloft::Engine::WorkerConfig> workerConfig;
  Runtime::Ref<InventoryManager> inventoryManager;

  Runtime::Vec3 _loadPoint;
  Runtime::Vec3 _unloadPoint;
  Runtime::Ref<Pickables::PickableCollectorStockpiler> _shelf;
  /// The worker's own view: anything short of a full stack at the spawner counts as empty.
  bool isStackEmpty = false;
  Runtime::Reactive<bool> onLoad;
  Runtime::Reactive<bool> onUnLoad;
};

class EmployeeAnimationManager : public MoveAnimationManager {
 protected:
  void OnCreate() override;
};

}  // namespace Stackyard::Employees

/*
 * Steers a worker between its load point and a shelf by reacting to events, with no loop of its
 * own. Two flags for the leg of the trip follow from the distance to either end, and
 * `isStackEmpty` follows from the inventory's reports; `StateHandler` turns them into a clip and a
 * destination. `RegisterEvent` connects these at creation, and `Initialize` supplies the first
 * points. Later unload points come from `ChooseShelf`.
 */
#include "game/kit/workers/EmployeeMover.h"

#include "game/StoreConstants.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/async/Timers.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/navigation/NavMeshAgent.h"

namespace Stackyard::Employees {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;
using Kovenza::Reactive::Engine::KovMessageBus;
using Shelf = Ref<Pickables::PickableCollectorStockpiler>;

namespace {

constexpr float ArrivalDistance = 2.5f;
constexpr float ReactionSeconds = 0.3f;

// A shelf not chosen yet counts as one without room, which makes `StateHandler` look for one.
bool HasRoom(const Shelf& shelf) { return shelf && shelf->CanStack; }

}  // namespace

std::vector<Shelf> FindCandidateShelves() {
  std::vector<Shelf> shelves = Pickables::FindShelves();
  std::erase_if(shelves, std::not_fn(HasRoom));
  return shelves;
}

void EmployeeMover::Describe(TypeBuilder<EmployeeMover>& type) {
  type.Field("_navMeshAgent", &EmployeeMover::_navMeshAgent)
      .Field("workerConfig", &EmployeeMover::workerConfig);
}

// Reports go out for all workers, so the filter keeps those about this one. It reads the field at
// delivery, and `RemoveStackHandle` is overwritten by each inventory in passing, so this mover
// must subscribe right after its own inventory.
template <class Report, auto Handler>
void EmployeeMover::SubscribeToOwn() {
  KovMessageBus::OnEvent<Report>()
      .Where([this](const Report& report) { return report.employee == &GetTransform(); })
      .template Subscribe<Handler>(this);
}

void EmployeeMover::RegisterEvent() {
  const auto position = [this] { return GetTransform().GetPosition(); };
  onLoad.Set(true);
  ObserveChanges<&EmployeeMover::StateHandler>(this, position);
  onLoad.Subscribe<&EmployeeMover::StateHandler>(this);
  onUnLoad.Subscribe<&EmployeeMover::StateHandler>(this);
  SubscribeToOwn<WorkerEvent::RemoveStackHandle, &EmployeeMover::IsStackEmpty>();
  // A customer has made room on some shelf.
  KovMessageBus::OnEvent<CustomerEvent::StackHandle>().Subscribe<&EmployeeMover::FindEmptyStock>(
      this);
  SubscribeToOwn<WorkerEvent::StackHandle, &EmployeeMover::StateHandler>();
  SubscribeToOwn<WorkerEvent::StackingDone, &EmployeeMover::IsStackFull>();
  ObserveChanges<&EmployeeMover::HandleRemainingDistance>(this, position);
  GetWorkerConfig().Speed.Subscribe(this, [this](float speed) { _navMeshAgent->speed = speed; });
}

void EmployeeMover::Initialize(Vec3 loadPoint, Vec3 unloadPoint, float /*loadTime*/,
                               float /*unloadTime*/) {
  _loadPoint = loadPoint;
  _unloadPoint = unloadPoint;
  Play(StoreClips::Walking);
  StateHandler();
  // Comes last, so a new worker heads for the spawner whatever `StateHandler` has decided.
  _navMeshAgent->SetDestination(_loadPoint);
}

void EmployeeMover::StateHandler() {
  // A loaded worker that has reached its shelf has `onUnLoad` false and takes neither branch, so
  // it stays there while its stack goes down.
  if (isStackEmpty) {
    Play(StoreClips::Walking);
    _navMeshAgent->SetDestination(_loadPoint);
  } else if (onUnLoad.Get()) {
    Play(StoreClips::CarryRun);
    _navMeshAgent->SetDestination(_unloadPoint);
    // This runs at every step of the way: choosing each time would trap it between two shelves.
    if (!HasRoom(_shelf)) FindEmptyStock();
  }
}

void EmployeeMover::HandleRemainingDistance() {
  const Vec3 position = GetTransform().GetPosition();
  if (glm::distance(position, _loadPoint) < ArrivalDistance) {
    onLoad.Set(false);
    onUnLoad.Set(true);
  }
  // Where the two circles overlap, this later check wins and the flags end as they do at the
  // shelf.
  if (glm::distance(position, _unloadPoint) < ArrivalDistance) {
    onLoad.Set(true);
    onUnLoad.Set(false);
  }
}

// A default report has `isStackDone` false; passed in directly, it needs no match on the carrier.
void EmployeeMover::Test() { IsStackFull({}); }

void EmployeeMover::IsStackFull(const WorkerEvent::StackingDone& report) {
  // With no room anywhere, the earlier unload point stands: the worker carries its stack there and
  // waits until a customer makes room.
  ChooseShelf();
  isStackEmpty = !report.isStackDone;
  if (report.isStackDone) {
    Play(StoreClips::Carrying);
    Log::Commentary("STACK DONE");
    _navMeshAgent->SetDestination(_unloadPoint);
  }
  StateHandler();
  FindEmptyStock();
}

void EmployeeMover::IsStackEmpty(const WorkerEvent::RemoveStackHandle& report) {
  // The next worker's inventory overwrites the report, so take the answer now.
  After(this, ReactionSeconds,
        [this, isEmpty = report.isWholeStackEmpty] { HandleItemTaken(isEmpty); });
}

void EmployeeMover::HandleItemTaken(bool isWholeStackEmpty) {
  Log::Commentary("ENTER THIS STATE");
  Play(isWholeStackEmpty ? StoreClips::Idle : StoreClips::CarryRun);
  if (isWholeStackEmpty) Log::Commentary("STACK EMPTY DONE");
  isStackEmpty = isWholeStackEmpty;
  StateHandler();
}

void EmployeeMover::FindEmptyStock() {
  // An empty worker keeps to its way back to the spawner, even when a customer makes room on a
  // shelf.
  if (!isStackEmpty && ChooseShelf()) _navMeshAgent->SetDestination(_unloadPoint);
}

bool EmployeeMover::ChooseShelf() {
  const std::vector<Shelf> shelves = FindCandidateShelves();
  if (shelves.empty()) return false;
  _shelf = Random::Current().Pick(shelves);
  // Must change together with `_shelf`: `HandleRemainingDistance` measures to this point, while
  // `StateHandler` asks that shelf for room.
  _unloadPoint = _shelf->GetTransform().GetPosition();
  return true;
}

WorkerConfig& EmployeeMover::GetWorkerConfig() {
  return *Runtime::FindOnce(workerConfig,
                            [] { return LoadConfig<WorkerConfig>(ConfigPaths::Worker); });
}

InventoryManager& EmployeeMover::GetInventoryManager() {
  return *Runtime::FindOnce(inventoryManager, [this] { return GetComponent<InventoryManager>(); });
}

void EmployeeAnimationManager::OnCreate() {
  // The mover must sit on the same object.
  EmployeeMover& mover = *GetComponent<EmployeeMover>();
  Follow(mover.EmployeeStartedMoving, mover.EmployeeStoppedMoving);
}

}  // namespace Stackyard::Employees

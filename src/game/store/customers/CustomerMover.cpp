/*
 * Takes one customer from shelf to line to exit by giving the navigation agent a new destination
 * at each stage. A full-stack report starts the walk to the line, an arrival there publishes
 * `ReadyToPayment`, and an empty-stack report starts the way out. The reports name a customer, so
 * the handlers first compare that with their own transform. `onStackDone`, `isOnce`, `isFormLine`
 * and `onExit` carry the stage from one handler to the next.
 */
#include "game/store/customers/CustomerMover.h"

#include "game/StoreConstants.h"
#include "game/store/customers/Arrival.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/async/Timers.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Log.h"
#include "runtime/physics/Collider.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;
using Kovenza::Reactive::Engine::KovMessageBus;

namespace {

constexpr Vec3 FacingTheCounter{0, -90, 0};
constexpr float TurnSeconds = 0.2f;
// Counted from setting off for the exit, so it has to cover the whole walk out.
constexpr float LeavingSeconds = 15;

}  // namespace

void CustomerMover::Describe(TypeBuilder<CustomerMover>& type) {
  type.Field("_navMeshAgent", &CustomerMover::_navMeshAgent)
      .Field("customerConfig", &CustomerMover::customerConfig);
}

void CustomerMover::OnCreate() { _navMeshAgent->speed = GetCustomerConfig().Speed.Get(); }

void CustomerMover::Initialize(Vec3 loadPoint, Vec3 /*unloadPoint*/, Vec3 /*exitPoint*/,
                               float loadTime, float unloadTime) {
  _loadPoint = loadPoint;
  _unloadPoint = PayPoint;
  _loadTime = loadTime;
  _unloadTime = unloadTime;
  // `OnStart` raises this flag again, so `Initialize` has to come first. Called later, it would
  // leave the flag down and `GoUnloadPoint` would ignore a full stack.
  _isCurrentDestinationLoad = false;
  _navMeshAgent->SetDestination(_loadPoint);
  Play(StoreClips::Walking);
}

void CustomerMover::OnStart() {
  _isCurrentDestinationLoad = true;
  KovMessageBus::OnEvent<CustomerEvent::StackingDone>().Subscribe<&CustomerMover::GoUnloadPoint>(
      this);
  KovMessageBus::OnEvent<CustomerEvent::RemoveStackHandle>().Subscribe<&CustomerMover::GoExitArea>(
      this);
  EveryPhysicsStep<&CustomerMover::HandleRemainingDistance>(this);
  GetCustomerConfig().Speed.Subscribe(this, [this](float speed) { _navMeshAgent->speed = speed; });
}

void CustomerMover::OnTriggerStay(Collider& other) {
  const bool isStanding = !_navMeshAgent->HasPath() && _navMeshAgent->GetVelocity() == Vec3();
  // Without the `onStackDone` test, the idle clip would replace `CarryRun` while the customer
  // lingers at the shelf with a full stack.
  if (isStanding && !onStackDone && other.HasTag(StoreTags::RoomItem)) Play(StoreClips::Idle);
}

void CustomerMover::GoLoadPoint(const CustomerEvent::StackingDone& report) {
  if (report.customer != &GetTransform() || report.isStackDone) return;
  if (!isOnce || !_navMeshAgent->IsEnabled()) return;
  Play(StoreClips::Carrying);
  Log::Commentary("LOAD");
  _isCurrentDestinationLoad = true;
  After(this, _loadTime, [this] { _navMeshAgent->SetDestination(_loadPoint); });
}

void CustomerMover::GoUnloadPoint(const CustomerEvent::StackingDone& report) {
  if (report.customer != &GetTransform()) return;
  if (report.isStackDone) onStackDone = true;
  if (!_isCurrentDestinationLoad || !onStackDone || onExit) return;
  Log::Commentary("UNLOAD");
  Play(StoreClips::CarryRun);
  After(this, _unloadTime, [this] {
    // The counter may have served it in the meantime.
    if (!onExit) WalkToLine();
  });
}

// An unchanged place returns early, so repeated calls neither restart the walk nor cause another
// arrival report. A customer still at the shelf only stores the place, and `WalkToLine` uses it
// later.
void CustomerMover::SetPlaceInLine(Vec3 place) {
  if (place == _unloadPoint) return;
  _unloadPoint = place;
  if (isFormLine || !isOnce) WalkToLine();
}

void CustomerMover::WalkToLine() {
  isOnce = false;
  Play(StoreClips::CarryRun);
  _navMeshAgent->SetDestination(_unloadPoint);
}

void CustomerMover::HandleRemainingDistance() {
  if (isOnce || !HasArrived(*_navMeshAgent)) return;
  Log::Commentary("We Reach");
  // Both flags are set before publishing. A listener that assigns a new place during the publish
  // then finds the customer in line, and the `isOnce = false` of that new walk isn't overwritten.
  isOnce = true;
  isFormLine = true;
  _navMeshAgent->SetEnabled(true);
  Play(StoreClips::Carrying);
  KovMessageBus::Publish(CustomerEvent::ReadyToPayment{.CustomerTransform = GetTransform()});
  Tweens::Rotate(GetTransform(), FacingTheCounter, TurnSeconds);
}

void CustomerMover::GoExitArea(const CustomerEvent::RemoveStackHandle& report) {
  if (report.customer != &GetTransform() || !report.isWholeStackEmpty || !onStackDone) return;
  Log::Commentary("GO EXIT AREA");
  // Together these flags take the customer out of the line: `HandleRemainingDistance` reports no
  // arrival at the exit, and `SetPlaceInLine` no longer redirects the walk.
  onExit = true;
  isOnce = true;
  isFormLine = false;
  Play(StoreClips::Walking);
  _navMeshAgent->SetDestination(ExitPoint);
  DestroyAfter(GetSceneObject(), LeavingSeconds);
}

CustomerConfig& CustomerMover::GetCustomerConfig() {
  return *Runtime::FindOnce(customerConfig,
                            [] { return LoadConfig<CustomerConfig>(ConfigPaths::Customer); });
}

void CustomerAnimationManager::OnCreate() {
  CustomerMover& mover = *GetComponent<CustomerMover>();
  Follow(mover.CustomerStartedMoving, mover.CustomerStoppedMoving);
}

}  // namespace Kovenza::Casaloft::Engine

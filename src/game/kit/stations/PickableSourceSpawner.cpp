/*
 * Makes boxes on a timer and gives them to carriers from the same stack. OnPhysicsStep calls Spawn
 * once per interval while there is room, and CollectFromPlayer pops boxes for each carrier inside.
 * Taking a box from a full pile is what lets production go on, as the step checks the stack anew
 * each time. The grid height and the interval can change during play through the subscriptions
 * made in OnEnable.
 */
#include "game/kit/stations/PickableSourceSpawner.h"

#include "game/StoreConstants.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"

namespace Stackyard::Pickables {

using namespace Runtime;

void PickableSourceSpawner::Describe(TypeBuilder<PickableSourceSpawner>& type) {
  type.Base<PickableCollectorBase>()
      .Field("_poolerSO", &PickableSourceSpawner::_poolerSO)
      .Field("_stackingPoint", &PickableSourceSpawner::_stackingPoint)
      .Field("FoldingAnim", &PickableSourceSpawner::FoldingAnim)
      .Field("_pickingTime", &PickableSourceSpawner::_pickingTime)
      .Field("CharacterConfig", &PickableSourceSpawner::CharacterConfig);
  type.Field("_oreExtractionSec", &PickableSourceSpawner::_oreExtractionSec).Range(0.02f, 20);
}

void PickableSourceSpawner::OnEnable() {
  if (UpgradeConfig) RowColumnHeight.HeightCount = UpgradeConfig->SpawnCapacity.Get();
  // Drops the subscriptions of an earlier enabling, so that a change of the config does not run
  // its handler twice.
  _bindings.Clear();
  _bindings.Add(CharacterConfig->SpawnCapacity.Subscribe(
      this, [this](int layers) { RowColumnHeight.HeightCount = layers; }));
  // The value is used directly as whole seconds between two boxes: 3 means one box every 3 seconds
  // before upgrades.
  _bindings.Add(CharacterConfig->PickSpeedIndex.Subscribe(
      this, [this](int seconds) { _oreExtractionSec = static_cast<float>(seconds); }));
}

void PickableSourceSpawner::OnPhysicsStep() {
  const bool isFull = IsFull(SpawnedPickables);
  // Said once when the pile fills, not on every step that it stays full.
  if (isFull && !_isPaused) Log::Commentary("PAUSE");
  _isPaused = isFull;
  // Leaves before the timer moves, so time spent with a full pile does not count towards the next
  // box.
  if (isFull) return;
  // The added 1 gives the plain interval at zero upgrades. From 6 seconds it goes to 3 after one
  // upgrade and to 2 after two.
  const float interval = _oreExtractionSec / static_cast<float>(_workSpeedMultiplier + 1);
  if (_currentTimer.Advance(Time::GetDelta(), interval)) {
    _currentTimer.Restart(interval);
    Spawn();
  }
}

void PickableSourceSpawner::Spawn() {
  Log::Commentary("Spawn BOX");
  MyMethod(false);
  Pickable& box = MakeItem(GetTransform().GetPosition());
  // A box from the pool may still be turned the way its last carrier left it.
  box.GetTransform().SetRotation(Quat());
  JumpOrganized(box, *_stackingPoint, SpawnedPickables.Push(box));
  // Asks again after the push, because this box may have been the last that fits. With a capacity
  // of 4, the fourth box leaves the animation stopped.
  MyMethod(!IsFull(SpawnedPickables));
}

void PickableSourceSpawner::MyMethod(bool active) {
  active ? FoldingAnim->PlayAnimation(StoreClips::FoldingBox) : FoldingAnim->StopAnimPlayer();
}

Task<> PickableSourceSpawner::CollectFromPlayer(Ref<InventoryManager> carrier) {
  while (carrier) {
    if (!carrier->CanTakePickable(_poolerSO)) {
      co_await NextFrame();
      continue;
    }
    if (const Ref<Pickable> box = GetPickable()) carrier->AddPickable(*box);
    co_await Seconds(_pickingTime);
  }
}

}  // namespace Stackyard::Pickables

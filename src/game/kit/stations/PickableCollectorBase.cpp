/*
 * Runs one exchange routine for each carrier inside the trigger. OnTriggerEnter starts the derived
 * class's CollectFromPlayer and OnTriggerExit stops it again, with _routines keeping track of who
 * is being served. The canSell flag is read only on entry, so opening a station has to make the
 * carriers inside enter once more, which OnInteraction does through the collider. Derived classes
 * build on the helpers at the end: GetPool picks the kind, MakeItem fetches an item and
 * JumpOrganized moves it to its grid slot.
 */
#include "game/kit/stations/PickableCollectorBase.h"

#include "game/StoreConstants.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/ArcadeIdleHelper.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/player/ArcadeIdleMover.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "game/store/upgrades/CashierHandler.h"
#include "runtime/core/FindOnce.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/Find.h"

namespace Stackyard::Pickables {

using namespace Runtime;
using Kovenza::Casaloft::Engine::CashierHandler;

void PickableCollectorBase::Describe(TypeBuilder<PickableCollectorBase>& type) {
  type.Field("RowColumnHeight", &PickableCollectorBase::RowColumnHeight);
  type.Field("JumpDuration", &PickableCollectorBase::JumpDuration).Range(0.01f, 2);
  type.Field("UpgradeConfig", &PickableCollectorBase::UpgradeConfig)
      .Field("canSell", &PickableCollectorBase::canSell);
}

void PickableCollectorBase::OnCreate() {
  GetCollider().SetEnabled(true);
  if (IsCashier()) Close();
}

void PickableCollectorBase::OnTriggerEnter(Collider& other) {
  const Ref<InventoryManager> carrier = other.GetComponent<InventoryManager>();
  if (!carrier) return;
  if (IsPlayerAtCashier(other)) OnInteraction();
  // A carrier who is already served can enter again, since OnInteraction switches the collider off
  // and on. Without the IsServing check that carrier would get a second routine and trade twice as
  // often.
  if (canSell && !_routines.IsServing(carrier)) {
    _routines.Add(carrier, StartRoutine(CollectFromPlayer(carrier)));
  }
}

void PickableCollectorBase::OnTriggerStay(Collider& other) {
  // This test does not depend on the player. When the player walks out and Close runs, a hired
  // cashier who is still inside opens the station again on the next stay call.
  if (other.GetComponent<CashierHandler>()) OnInteraction();
}

void PickableCollectorBase::OnTriggerExit(Collider& other) {
  if (IsPlayerAtCashier(other)) Close();
  _routines.Stop(other.GetComponent<InventoryManager>());
}

void PickableCollectorBase::OnInteraction() {
  // Off and on again makes everyone inside enter anew.
  GetCollider().SetEnabled(false);
  canSell = true;
  GetCollider().SetEnabled(true);
}

void PickableCollectorBase::Close() {
  canSell = false;
  GetCollider().SetEnabled(false);
}

bool PickableCollectorBase::IsCashier() const {
  return GetSceneObject().GetName() == StoreNames::Cashier;
}

bool PickableCollectorBase::IsPlayerAtCashier(const Collider& other) const {
  return IsCashier() && other.GetComponent<ArcadeIdleMover>();
}

bool PickableCollectorBase::IsFull(const PickableStack& stack) const {
  // The comparison also holds above the capacity, so a stack that is higher than a newly lowered
  // grid counts as full rather than as having room.
  return stack.GetCount() >= RowColumnHeight.GetCapacity();
}

Pickable& PickableCollectorBase::MakeItem(Vec3 position) const {
  Pickable& item = *GetPool()->TakeFromPool();
  item.GetTransform().SetPosition(position);
  return item;
}

// The index is the slot that PickableStack::Push returned, so callers push the item first and then
// let it jump.
void PickableCollectorBase::JumpOrganized(Pickable& item, Transform& pivot, int index,
                                          std::function<void()> onComplete) const {
  ArcadeIdleHelper::JumpOrganized(
      {item.GetTransform(), pivot, RowColumnHeight, index, JumpDuration}, std::move(onComplete));
}

BoxCollider& PickableCollectorBase::GetCollider() {
  return *Runtime::FindOnce(collider, [this] { return GetComponent<BoxCollider>(); });
}

SimpleAnimPlayer& PickableCollectorBase::GetAnimPlayer() {
  return *Runtime::FindOnce(_animPlayer, [] {
    return FindObject(StoreNames::MainCharacter)->GetComponent<SimpleAnimPlayer>();
  });
}

}  // namespace Stackyard::Pickables

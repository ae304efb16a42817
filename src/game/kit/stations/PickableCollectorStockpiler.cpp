/*
 * Moves items through two stacks at two separate paces. The CollectFromPlayer routines take input
 * items from carriers onto _unmodifiedItems, while each physics step lets ModifyItem replace the
 * top one by an item of the output kind and push that onto SpawnedPickables. The active flags of
 * BuyableItems are the only record of what is on display. AppearBuyableItem and HideBuyableItem
 * change them and derive CanStack from them, which in turn opens or closes the intake.
 */
#include "game/kit/stations/PickableCollectorStockpiler.h"

#include <algorithm>

#include "game/StoreConstants.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/ArcadeIdleHelper.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/store/money/CollectableMoney.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/scene/Find.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard::Pickables {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;
using Kovenza::Reactive::Engine::KovMessageBus;

namespace {

constexpr float BaseWorkSpeed = 0.1f;
constexpr float VanishSeconds = 0.1f;
/// Of the time between two items, the share that a jump may take.
constexpr float LongestJump = 0.9f;

void Vanish(Pickable& item) {
  Tweens::Scale(item.GetTransform(), Vec3(), VanishSeconds).SetEase(Ease::Linear);
}

}  // namespace

void PickableCollectorStockpilerRuleset::Describe(
    TypeBuilder<PickableCollectorStockpilerRuleset>& type) {
  type.Field("InputPoolerSO", &PickableCollectorStockpilerRuleset::InputPoolerSO)
      .Field("OutputPoolerSO", &PickableCollectorStockpilerRuleset::OutputPoolerSO);
}

void PickableCollectorStockpiler::Describe(TypeBuilder<PickableCollectorStockpiler>& type) {
  using Self = PickableCollectorStockpiler;
  type.Base<PickableCollectorBase>()
      .Field("_ruleset", &Self::_ruleset)
      .Field("_modifiedStockpilePoint", &Self::_modifiedStockpilePoint)
      .Field("_unmodifiedStockpilePoint", &Self::_unmodifiedStockpilePoint)
      .Field("_stockpileEveryXSec", &Self::_stockpileEveryXSec)
      .Field("BuyableItems", &Self::BuyableItems)
      .Field("_emptyNotice", &Self::_emptyNotice)
      .Field("isRoomItem", &Self::isRoomItem);
  type.Field("_modifyingTimePerItem", &Self::_modifyingTimePerItem).Range(0, 10);
}

void PickableCollectorStockpiler::OnValidate() {
  // The shorter of the two times sets the limit. With 0.5 and 0.2 the longest jump is 0.9 * 0.2 =
  // 0.18, so a JumpDuration of 0.5 is cut to 0.18. The outer max keeps the duration from going
  // below zero.
  const float longest = LongestJump * std::min(_modifyingTimePerItem, _stockpileEveryXSec);
  JumpDuration = std::max(0.f, std::min(JumpDuration, longest));
}

void PickableCollectorStockpiler::OnEnable() {
  // Read once on each enabling and without a subscription, so a capacity that changes while the
  // station is enabled reaches the grid at the next OnEnable.
  RowColumnHeight.HeightCount = UpgradeConfig->SpawnCapacity.Get();
  ShowEmptyNotice();
}

Task<> PickableCollectorStockpiler::CollectFromPlayer(Ref<InventoryManager> carrier) {
  // Each new exchange at a station with this tag opens the intake again, whatever the display
  // methods last left in CanStack.
  if (HasTag(StoreTags::Cashier)) CanStack = true;
  // The intake timer is the station's, and each carrier inside moves it on: a cashier who stands
  // at the counter with the player, or a worker at a shelf with them, are two pairs of hands.
  while (carrier) {
    // Both stacks need room. A full ready stack therefore stops the intake even while the intake
    // stack could hold more.
    if (!IsFull(SpawnedPickables) && !IsUnmodifiedItemCapacityFull()) TakeInFrom(*carrier);
    co_await NextFrame();
  }
}

void PickableCollectorStockpiler::TakeInFrom(InventoryManager& carrier) {
  // The time moves on before CanStack is looked at, so a shelf that is closed for intake still
  // lets its interval run. The restart at the end is reached only when an item was really taken.
  if (!_currentStockpilingTimer.Advance(Time::GetDelta(), _stockpileEveryXSec)) return;
  if (!CanStack) return;
  const Ref<Pickable> item = carrier.TakePickable(_ruleset->InputPoolerSO);
  if (!item) return;

  ReportRemoval(carrier);
  // Customers bring goods to be paid for, so only the player and workers add to the display. This
  // call may set CanStack to false, but the item already in hand is still stacked; the stop
  // applies from the next one.
  if (carrier.IsPlayer() || carrier.IsWorker()) AppearBuyableItem();
  JumpOrganized(*item, *_unmodifiedStockpilePoint, _unmodifiedItems.Push(*item));
  _currentStockpilingTimer.Restart(_stockpileEveryXSec);
}

void PickableCollectorStockpiler::ReportRemoval(const InventoryManager& carrier) {
  if (carrier.IsPlayer()) Log::Commentary("PlAYER REMOVE STACK");
  if (carrier.IsWorker()) {
    KovMessageBus::Publish(WorkerEvent::RemoveStackHandle());
    Log::Commentary("WORKER REMOVE STACK");
  }
  if (carrier.IsCustomer()) {
    KovMessageBus::Publish(CustomerEvent::RemoveStackHandle());
    Log::Commentary("CUSTOMER REMOVE STACK");
  }
}

void PickableCollectorStockpiler::ModifyItem() {
  // A full ready stack waits, or the items still in intake would pile up past its grid.
  if (_unmodifiedItems.IsEmpty() || IsFull(SpawnedPickables)) return;
  // The base speed keeps the division below valid before the first upgrade. With
  // _modifyingTimePerItem at 0.5, an item takes 0.5 / 0.1 = 5 seconds at first, about 0.45 after
  // one upgrade (speed 1.1) and about 0.24 after two (speed 2.1).
  const float workSpeed = static_cast<float>(_workSpeedMultiplier) + BaseWorkSpeed;
  const float interval = _modifyingTimePerItem / workSpeed;
  // Reached only with an item to turn and room for the result, so the timer stands still while the
  // station has nothing to do.
  if (!_currentModifiedItemTimer.Advance(Time::GetDelta(), interval)) return;
  _currentModifiedItemTimer.Restart(interval);

  Pickable& item = ApplyModifying(*_unmodifiedItems.Pop());
  JumpOrganized(item, *_modifiedStockpilePoint, SpawnedPickables.Push(item));
  // Money stays visible and may be collected from anywhere in the pile, so the stack has to be
  // told which piece went. Other items shrink away at once, because the goods on display stand for
  // them.
  if (const Ref<CollectableMoney> money = item.GetComponent<CollectableMoney>()) {
    money->Collected.Subscribe(
        this, [this](const SceneObject& collected) { SpawnedPickables.Remove(collected); });
  } else {
    Vanish(item);
  }
}

Pickable& PickableCollectorStockpiler::ApplyModifying(Pickable& previous) {
  Vanish(previous);
  ArcadeIdleHelper::DisappearSlowlyToPool(previous);
  return MakeItem(previous.GetTransform().GetPosition());
}

void PickableCollectorStockpiler::AppearBuyableItem() {
  const Ref<SceneObject> hidden = FindBuyableItem(false);
  // With nothing left to show, CanStack keeps its value. A station without BuyableItems therefore
  // goes on taking items.
  if (!hidden) return;
  hidden->SetActive(true);
  // Looks for a further hidden item after showing this one. With three goods and two on display,
  // showing the third finds none left, and the intake closes.
  CanStack = static_cast<bool>(FindBuyableItem(false));
  ShowEmptyNotice();
}

void PickableCollectorStockpiler::HideBuyableItem() {
  const Ref<SceneObject> shown = FindBuyableItem(true);
  CanStack = static_cast<bool>(shown);
  if (shown) shown->SetActive(false);
  ShowEmptyNotice();
}

void PickableCollectorStockpiler::ShowEmptyNotice() {
  // Depends on both CanStack and the display, so callers update the two before they call this.
  if (_emptyNotice) _emptyNotice->SetActive(CanStack && !FindBuyableItem(true));
}

Ref<SceneObject> PickableCollectorStockpiler::FindBuyableItem(bool isShown) const {
  for (const Ref<Transform>& item : BuyableItems) {
    // The first match in list order wins for showing and for hiding alike. With the first two
    // goods shown, a sale hides the first, and the next delivery shows that one again.
    if (item->GetSceneObject().IsActiveSelf() == isShown) return item->GetSceneObject();
  }
  return nullptr;
}

std::vector<Ref<PickableCollectorStockpiler>> FindShelves() {
  auto shelves = FindAll<PickableCollectorStockpiler>();
  std::erase_if(shelves, [](const auto& stockpiler) { return stockpiler->IsRoomItem(); });
  return shelves;
}

}  // namespace Stackyard::Pickables

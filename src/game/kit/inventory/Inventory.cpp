/*
 * Keeps items in stacks by kind and moves them under the stacking point with tweens. The base
 * class does the counting, the stacks and the signals, while the two subclasses decide where an
 * item goes and when the inventory is full. Both decisions rest on pickableIndex, which counts all
 * kinds together and must change in step with the stacks.
 */
#include "game/kit/inventory/Inventory.h"

#include <algorithm>

#include "game/kit/items/ArcadeIdleHelper.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard {

using namespace Runtime;
using Pickables::ItemKind;
using Pickables::Pickable;

namespace {

constexpr float StackSeconds = 0.3f;
constexpr float PocketSeconds = 0.5f;
constexpr float PullOvershoot = 2;

}  // namespace

void InventoryBase::Describe(TypeBuilder<InventoryBase>& type) {
  type.Field("stackingPoint", &InventoryBase::stackingPoint)
      .Field("CharacterUpgradeConfig", &InventoryBase::CharacterUpgradeConfig)
      .Field("WorkerUpgradeConfig", &InventoryBase::WorkerUpgradeConfig)
      .Field("CustomerUpgradeConfig", &InventoryBase::CustomerUpgradeConfig);
}

bool InventoryBase::CanTakePickable(const ItemKind& kind) {
  // Asking registers the kind even when there is no room, which fixes its place in the order that
  // TakeRandomPickable follows.
  AddKey(kind);
  return !IsCapacityFull(kind);
}

void InventoryBase::AddPickable(Pickable& item) {
  // Must come before the count goes up, since the visible stack reads pickableIndex as this item's
  // slot: the first item goes to slot 0.
  MovePickable(item);
  // Started after MovePickable, because the KillAll in PullIn would end this scaling too.
  Tweens::Scale(item.GetTransform(), Vec3(1), StackSeconds);
  AddKey(item.Pool).items.emplace_back(item);
  ++pickableIndex;
  PickableAdded.Emit(item.Pool);
}

bool InventoryBase::ContainsPickable(const ItemKind& kind) const {
  const auto stack = std::ranges::find(_pickables, kind, &KindStack::kind);
  return stack != _pickables.end() && !stack->items.empty();
}

Ref<Pickable> InventoryBase::TryTakePickable(const ItemKind& kind) {
  return ContainsPickable(kind) ? TakePickable(AddKey(kind)) : nullptr;
}

Ref<Pickable> InventoryBase::TakeRandomPickable() {
  for (KindStack& stack : _pickables) {
    if (!stack.items.empty()) return TakePickable(stack);
  }
  return nullptr;
}

Tween InventoryBase::PullIn(Pickable& item, Vec3 offset, float seconds) {
  Transform& transform = item.GetTransform();
  // Moves already under way would otherwise work against the two started below.
  Tweens::KillAll(transform);
  // The parent is set first because the rotation and move that follow are local to it.
  transform.SetParent(stackingPoint);
  Tweens::LocalRotate(transform, Vec3(), seconds);
  return Tweens::LocalMove(transform, offset, seconds).SetEase(Ease::InBack, PullOvershoot);
}

InventoryBase::KindStack& InventoryBase::AddKey(const ItemKind& kind) {
  const auto stack = std::ranges::find(_pickables, kind, &KindStack::kind);
  // The reference points into a vector that grows with each new kind, so use it before AddKey is
  // called again.
  return stack != _pickables.end() ? *stack : _pickables.emplace_back(KindStack{kind, {}});
}

Ref<Pickable> InventoryBase::TakePickable(KindStack& stack) {
  const Ref<Pickable> item = std::move(stack.items.back());
  // The stack and the count change before PickableRemoved goes out, so its handlers find the item
  // already gone.
  stack.items.pop_back();
  --pickableIndex;
  // A move toward its slot that is still under way would pull the item back from the taker.
  Tweens::CompleteAll(item->GetTransform());
  item->GetTransform().SetParent(nullptr);
  // A pocketed item is inactive once its pull has ended.
  item->GetSceneObject().SetActive(true);
  PickableRemoved.Emit(item->Pool);
  return item;
}

void InventoryVisible::Describe(TypeBuilder<InventoryVisible>& type) {
  type.Base<InventoryBase>().Field("_rowColumnHeight", &InventoryVisible::_rowColumnHeight);
}

bool InventoryVisible::IsLoaded() const {
  // PullIn sets the parent at once, so an item counts here while it is still on its way.
  return stackingPoint->GetChildCount() == _rowColumnHeight.HeightCount;
}

bool InventoryVisible::IsUnLoaded() const { return stackingPoint->GetChildCount() == 0; }

void InventoryVisible::MovePickable(Pickable& item) {
  PullIn(item, ArcadeIdleHelper::GetPoint(pickableIndex, _rowColumnHeight), StackSeconds);
}

bool InventoryVisible::IsCapacityFull(const ItemKind&) const {
  // Tests for "at least" because SetHeight can bring the capacity below the count. With room for
  // 6, a count of 5 still takes an item and a count of 6 does not.
  return pickableIndex >= _rowColumnHeight.GetCapacity();
}

void InventoryInvisible::Describe(TypeBuilder<InventoryInvisible>& type) {
  type.Base<InventoryBase>().Field("_capacity", &InventoryInvisible::_capacity);
}

void InventoryInvisible::MovePickable(Pickable& item) {
  // Switched off only at the end, so that the item is seen going in.
  PullIn(item, Vec3(), PocketSeconds).OnComplete(&item, [&item] {
    item.GetSceneObject().SetActive(false);
  });
}

bool InventoryInvisible::IsCapacityFull(const ItemKind&) const {
  return pickableIndex >= _capacity;
}

}  // namespace Stackyard

#pragma once

#include <vector>

#include "game/kit/items/Pickable.h"
#include "game/kit/items/RowColumnHeight.h"
#include "runtime/core/Signal.h"
#include "runtime/tween/Tween.h"

namespace Kovenza::Casaloft::Engine {
class CustomerConfig;
class UpgradeBaseConfig;
class WorkerConfig;
}  // namespace Kovenza::Casaloft::Engine

namespace Stackyard {

/// The items that a carrier holds, in one last-in first-out stack for each kind. A held item is a
/// child of `stackingPoint`; a taken one is active and has no parent.
class InventoryBase {
 public:
  static void Describe(Runtime::TypeBuilder<InventoryBase>& type);

  virtual ~InventoryBase() = default;

  /// Whether there is room for one more.
  bool CanTakePickable(const Pickables::ItemKind& kind);
  void AddPickable(Pickables::Pickable& item);

  bool ContainsPickable(const Pickables::ItemKind& kind) const;
  bool IsEmpty() const { return pickableIndex <= 0; }

  /// The top item of that kind, or empty.
  Runtime::Ref<Pickables::Pickable> TryTakePickable(const Pickables::ItemKind& kind);
  /// The top item of any kind, or empty. Kinds go in the order in which they were first seen.
  Runtime::Ref<Pickables::Pickable> TakeRandomPickable();

  Runtime::Ref<Runtime::Transform> stackingPoint;
  /// The one that matches the carrier sets the height of its stack.
  Runtime::Ref<Kovenza::Casaloft::Engine::UpgradeBaseConfig> CharacterUpgradeConfig;
  Runtime::Ref<Kovenza::Casaloft::Engine::WorkerConfig> WorkerUpgradeConfig;
  Runtime::Ref<Kovenza::Casaloft::Engine::CustomerConfig> CustomerUpgradeConfig;

  Runtime::Signal<const Pickables::ItemKind&> PickableAdded;
  Runtime::Signal<const Pickables::ItemKind&> PickableRemoved;

 protected:
  /// Places an item that is about to be counted.
  virtual void MovePickable(Pickables::Pickable& item) = 0;
  virtual bool IsCapacityFull(const Pickables::ItemKind& kind) const = 0;

  /// Pulls the item to `offset` from the stacking point.
  Runtime::Tween PullIn(Pickables::Pickable& item, Runtime::Vec3 offset, float seconds);

  /// How many items are held, which is also the slot of the next.
  int pickableIndex = 0;

 private:
  struct KindStack {
    Pickables::ItemKind kind;
    std::vector<Runtime::Ref<Pickables::Pickable>> items;
  };

  KindStack& AddKey(const Pickables::ItemKind& kind);
  Runtime::Ref<Pickables::Pickable> TakePickable(KindStack& stack);

  std::vector<KindStack> _pickables;
};

/// The stack that is seen in a carrier's hands.
class InventoryVisible : public InventoryBase {
 public:
  static void Describe(Runtime::TypeBuilder<InventoryVisible>& type);

  void SetHeight(int layers) { _rowColumnHeight.HeightCount = layers; }

  /// Both go by what hangs under the stacking point.
  bool IsLoaded() const;
  bool IsUnLoaded() const;

 protected:
  void MovePickable(Pickables::Pickable& item) override;
  bool IsCapacityFull(const Pickables::ItemKind& kind) const override;

 private:
  RowColumnHeight _rowColumnHeight;
};

/// A carrier's pockets.
class InventoryInvisible : public InventoryBase {
 public:
  static void Describe(Runtime::TypeBuilder<InventoryInvisible>& type);

 protected:
  void MovePickable(Pickables::Pickable& item) override;
  bool IsCapacityFull(const Pickables::ItemKind& kind) const override;

 private:
  int _capacity = 0;
};

}  // namespace Stackyard

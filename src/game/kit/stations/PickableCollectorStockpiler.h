#pragma once

#include <vector>

#include "game/kit/stations/PickableCollectorBase.h"
#include "game/kit/utils/IntervalTimer.h"

namespace Stackyard::Pickables {

/// What a stockpiler takes in, and what it makes of it.
class PickableCollectorStockpilerRuleset : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<PickableCollectorStockpilerRuleset>& type);

  ItemKind InputPoolerSO;
  ItemKind OutputPoolerSO;
};

/// Takes items from carriers onto an intake stack and turns them, one by one, into ready items. A
/// shelf turns boxes into goods; the counter turns goods into money.
class PickableCollectorStockpiler : public PickableCollectorBase, public IUpgradable {
 public:
  static void Describe(Runtime::TypeBuilder<PickableCollectorStockpiler>& type);

  ItemKind GetPool() const override { return _ruleset->OutputPoolerSO; }
  void Upgrade() override { ++_workSpeedMultiplier; }

  /// True for the counter, false for a shelf that customers shop at and workers fill.
  bool IsRoomItem() const { return isRoomItem; }
  void SetRoomItem(bool value) { isRoomItem = value; }
  bool IsUnmodifiedItemCapacityFull() const { return IsFull(_unmodifiedItems); }

  /// Shows one more of `BuyableItems`. With the last, the shelf stops taking items.
  void AppearBuyableItem();
  void HideBuyableItem();

  /// The goods on display, which stand for the items inside: those are not seen.
  std::vector<Runtime::Ref<Runtime::Transform>> BuyableItems;
  bool CanStack = true;

 protected:
  void OnValidate() override;
  void OnCreate() override { CanStack = true; }
  void OnEnable() override;
  void OnPhysicsStep() override { ModifyItem(); }
  Runtime::Task<> CollectFromPlayer(Runtime::Ref<InventoryManager> carrier) override;

 private:
  void TakeInFrom(InventoryManager& carrier);
  void ReportRemoval(const InventoryManager& carrier);
  void ModifyItem();
  /// Sends `previous` back to its pool and returns what it turns into.
  Pickable& ApplyModifying(Pickable& previous);
  Runtime::Ref<Runtime::SceneObject> FindBuyableItem(bool isShown) const;
  void ShowEmptyNotice();

  Runtime::Ref<PickableCollectorStockpilerRuleset> _ruleset;
  Runtime::Ref<Runtime::Transform> _modifiedStockpilePoint;
  Runtime::Ref<Runtime::Transform> _unmodifiedStockpilePoint;
  /// A tenth of the seconds that one item takes before any upgrade.
  float _modifyingTimePerItem = 0;
  float _stockpileEveryXSec = 0;
  bool isRoomItem = false;
  /// If there is one: shown while nothing is on display and the station takes items.
  Runtime::Ref<Runtime::SceneObject> _emptyNotice;

  PickableStack _unmodifiedItems;
  IntervalTimer _currentModifiedItemTimer;
  IntervalTimer _currentStockpilingTimer;
  int _workSpeedMultiplier = 0;
};

/// The active stockpilers that are shelves, in the order of creation.
std::vector<Runtime::Ref<PickableCollectorStockpiler>> FindShelves();

}  // namespace Stackyard::Pickables

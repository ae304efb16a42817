#pragma once

#include <vector>

#include "game/kit/stations/PickableCollectorBase.h"
#include "game/kit/utils/IntervalTimer.h"
#include "runtime/core/Signal.h"

namespace Stackyard::Pickables {

/// One line of a recipe.
struct TypeCountPair {
  static void Describe(Runtime::TypeBuilder<TypeCountPair>& type);

  ItemKind PickablePooler;
  int Count = 0;
};

/// A recipe: its ingredients, each kind listed once, and what they make.
class PickableCollectorMultipleConditionRuleset : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<PickableCollectorMultipleConditionRuleset>& type);

  bool Contains(const ItemKind& kind) const;

  std::vector<TypeCountPair> TypeCountPairs;
  ItemKind OutputPooler;

 private:
  void CheckKinds() const;
};

/// A crafting station: takes the ingredients of its recipe from carriers, and makes one item once
/// it has them all.
class PickableCollectorMultipleCondition : public PickableCollectorBase {
 public:
  static void Describe(Runtime::TypeBuilder<PickableCollectorMultipleCondition>& type);

  ItemKind GetPool() const override { return Ruleset->OutputPooler; }

  void ResetNeededResources() { _neededResources = Ruleset->TypeCountPairs; }
  /// The first kind that is still needed and that the carrier holds, or empty.
  ItemKind GetNeededPickable(InventoryManager& carrier) const;
  /// Does nothing while an ingredient is missing.
  void ProduceOutput();

  Runtime::Ref<PickableCollectorMultipleConditionRuleset> Ruleset;
  /// An ingredient was taken: its kind, and how many more of it are needed.
  Runtime::Signal<const ItemKind&, int> Collected;
  Runtime::Signal<> Produced;

 protected:
  void OnCreate() override { ResetNeededResources(); }
  Runtime::Task<> CollectFromPlayer(Runtime::Ref<InventoryManager> carrier) override;

 private:
  void TakeIngredient(InventoryManager& carrier, const ItemKind& kind);

  Runtime::Ref<Runtime::Transform> _modifiedStockpilePoint;
  float _stockpileEveryXSec = 0;
  float _jumpHeight = 0;

  std::vector<TypeCountPair> _neededResources;
  IntervalTimer _currentStockpilingTimer;
};

}  // namespace Stackyard::Pickables

/*
 * Collects a recipe's ingredients from the carriers inside and makes one output item when the last
 * is in. Each carrier's CollectFromPlayer loop looks for a needed kind and hands it to
 * TakeIngredient, which lowers the count in _neededResources and calls ProduceOutput when that
 * kind reaches zero. The counts and the intake timer belong to the station, so several carriers
 * work on the same recipe and share its pace. ResetNeededResources must have filled the counts
 * before the first exchange; OnCreate does so.
 */
#include "game/kit/stations/PickableCollectorMultipleCondition.h"

#include <algorithm>

#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/ArcadeIdleHelper.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "runtime/core/Time.h"

namespace Stackyard::Pickables {

using namespace Runtime;

void TypeCountPair::Describe(TypeBuilder<TypeCountPair>& type) {
  type.Field("PickablePooler", &TypeCountPair::PickablePooler)
      .Field("Count", &TypeCountPair::Count);
}

void PickableCollectorMultipleConditionRuleset::Describe(
    TypeBuilder<PickableCollectorMultipleConditionRuleset>& type) {
  using Self = PickableCollectorMultipleConditionRuleset;
  type.Field("TypeCountPairs", &Self::TypeCountPairs)
      .Field("OutputPooler", &Self::OutputPooler)
      .Check(&Self::CheckKinds);
}

bool PickableCollectorMultipleConditionRuleset::Contains(const ItemKind& kind) const {
  return std::ranges::count(TypeCountPairs, kind, &TypeCountPair::PickablePooler) > 0;
}

void PickableCollectorMultipleConditionRuleset::CheckKinds() const {
  for (const TypeCountPair& pair : TypeCountPairs) {
    // Each pair counts itself, so 1 is the normal result. A repeated kind would block the recipe:
    // with A listed as 2 and again as 1, TakeIngredient lowers only the first line, and the second
    // stays at 1 for good.
    if (std::ranges::count(TypeCountPairs, pair.PickablePooler, &TypeCountPair::PickablePooler) >
        1) {
      throw Error("A recipe lists each kind once");
    }
  }
}

void PickableCollectorMultipleCondition::Describe(
    TypeBuilder<PickableCollectorMultipleCondition>& type) {
  using Self = PickableCollectorMultipleCondition;
  type.Base<PickableCollectorBase>()
      .Field("Ruleset", &Self::Ruleset)
      .Field("_modifiedStockpilePoint", &Self::_modifiedStockpilePoint);
  type.Field("_stockpileEveryXSec", &Self::_stockpileEveryXSec).Range(0, 20);
  type.Field("_jumpHeight", &Self::_jumpHeight).Range(0, 20);
}

Task<> PickableCollectorMultipleCondition::CollectFromPlayer(Ref<InventoryManager> carrier) {
  while (carrier) {
    if (_currentStockpilingTimer.Advance(Time::GetDelta(), _stockpileEveryXSec)) {
      if (const ItemKind kind = GetNeededPickable(*carrier)) {
        TakeIngredient(*carrier, kind);
        // The timer restarts only after an item was taken. A carrier with nothing useful does not
        // cost the station a new interval.
        _currentStockpilingTimer.Restart(_stockpileEveryXSec);
      }
    }
    co_await NextFrame();
  }
}

ItemKind PickableCollectorMultipleCondition::GetNeededPickable(InventoryManager& carrier) const {
  for (const auto& [kind, count] : _neededResources) {
    // Lines that have reached zero stay in the list until the recipe is reset, so the count has to
    // be tested before the kind is offered.
    if (count > 0 && carrier.ContainsPickable(kind)) return kind;
  }
  return nullptr;
}

void PickableCollectorMultipleCondition::TakeIngredient(InventoryManager& carrier,
                                                        const ItemKind& kind) {
  ArcadeIdleHelper::JumpToDisappearIntoPool(*carrier.TakePickable(kind), GetTransform(),
                                            _jumpHeight, 1, JumpDuration);
  const int remaining =
      --std::ranges::find(_neededResources, kind, &TypeCountPair::PickablePooler)->Count;
  // Emitted before ProduceOutput, so listeners hear of the last ingredient with 0 remaining before
  // the counts go back to the full recipe.
  Collected.Emit(kind, remaining);
  // Zero here means only that this kind is complete. For a recipe of 2 A and 1 B, the second A
  // gets this far, but ProduceOutput returns because B still needs 1; the B then completes the
  // item.
  if (remaining <= 0) ProduceOutput();
}

void PickableCollectorMultipleCondition::ProduceOutput() {
  const auto isMissing = [](const TypeCountPair& needed) { return needed.Count > 0; };
  if (std::ranges::any_of(_neededResources, isMissing)) return;
  Pickable& item = MakeItem(GetTransform().GetPosition());
  JumpOrganized(item, *_modifiedStockpilePoint, SpawnedPickables.Push(item));
  // The counts are reset before Produced is emitted, so a listener that asks for the needed kinds
  // already sees the next round.
  ResetNeededResources();
  Produced.Emit();
}

}  // namespace Stackyard::Pickables

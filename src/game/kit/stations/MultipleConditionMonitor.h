#pragma once

#include <unordered_map>
#include <vector>

#include "game/kit/stations/PickableCollectorMultipleCondition.h"

namespace Runtime {
class WorldText;
}

namespace Stackyard::Pickables {

/// Shows how many of each ingredient a crafting station still needs.
class MultipleConditionMonitor : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<MultipleConditionMonitor>& type);

  /// Shows the whole recipe again.
  void ResetMonitors();

 protected:
  void OnValidate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _listening.Clear(); }

 private:
  void ShowCount(const ItemKind& kind, int count);

  /// When content names none, the one at or above this object.
  Runtime::Ref<PickableCollectorMultipleCondition> _pickableCollectorMultipleCondition;
  /// One for each line of the recipe, in its order.
  std::vector<Runtime::Ref<Runtime::WorldText>> _itemCountTexts;

  std::unordered_map<ItemKind, Runtime::Ref<Runtime::WorldText>> _pickableMonitors;
  Runtime::SubscriptionBag _listening;
};

}  // namespace Stackyard::Pickables

#pragma once

#include <vector>

#include "game/kit/items/Pickable.h"
#include "game/kit/saving/Saveables.h"

namespace Stackyard {

class InventoryManager;

/// A saved count for each of some kinds of item.
class PickableResourceManager : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<PickableResourceManager>& type);

  /// Kinds without a count are ignored.
  void AddScore(const Pickables::ItemKind& pool, int score) const;

 private:
  struct PoolIntVariablePair {
    static void Describe(Runtime::TypeBuilder<PoolIntVariablePair>& type);

    Pickables::ItemKind Pool;
    Runtime::Ref<DataAssets::SaveableRuntimeIntVariable> CollectedAmountVariable;
  };

  std::vector<PoolIntVariablePair> _poolIntVariablePair;
};

/// While enabled, counts what one carrier gains and loses.
class ResourceController : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<ResourceController>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override { _listening.Clear(); }

 private:
  Runtime::Ref<PickableResourceManager> _pickableResourceManager;
  Runtime::Ref<InventoryManager> _inventoryManager;
  Runtime::SubscriptionBag _listening;
};

}  // namespace Stackyard

/*
 * Turns an inventory's signals into changes of saved counts. While the component is enabled, an
 * added item raises the count of its kind by one and a removed item lowers it by one. The
 * component holds no counts itself: it hands the kind and the step to the asset, which finds the
 * variable paired with that kind.
 */
#include "game/kit/resources/ResourceController.h"

#include <algorithm>

#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"

namespace Stackyard {

using namespace Runtime;
using Pickables::ItemKind;

void PickableResourceManager::PoolIntVariablePair::Describe(
    TypeBuilder<PoolIntVariablePair>& type) {
  type.Field("Pool", &PoolIntVariablePair::Pool)
      .Field("CollectedAmountVariable", &PoolIntVariablePair::CollectedAmountVariable);
}

void PickableResourceManager::Describe(TypeBuilder<PickableResourceManager>& type) {
  type.Field("_poolIntVariablePair", &PickableResourceManager::_poolIntVariablePair);
}

void PickableResourceManager::AddScore(const ItemKind& pool, int score) const {
  // The first matching pair wins, so a second pair for the same kind would never be counted.
  const auto pair = std::ranges::find(_poolIntVariablePair, pool, &PoolIntVariablePair::Pool);
  if (pair != _poolIntVariablePair.end()) pair->CollectedAmountVariable->Add(score);
}

void ResourceController::Describe(TypeBuilder<ResourceController>& type) {
  type.Field("_pickableResourceManager", &ResourceController::_pickableResourceManager)
      .Field("_inventoryManager", &ResourceController::_inventoryManager);
}

void ResourceController::OnEnable() {
  // Both subscriptions go into the bag that OnDisable clears, so that enabling again does not
  // count each item twice.
  _listening.Add(_inventoryManager->PickableAdded.Subscribe(
      this, [this](const ItemKind& kind) { _pickableResourceManager->AddScore(kind, 1); }));
  _listening.Add(_inventoryManager->PickableRemoved.Subscribe(
      this, [this](const ItemKind& kind) { _pickableResourceManager->AddScore(kind, -1); }));
}

}  // namespace Stackyard

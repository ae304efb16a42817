/*
 * Passes the ready items of one station on to the carriers in this trigger. OnTriggerStay restarts
 * Co_Collect, which pops an item from the station, lets the shelf's display shrink for customers
 * and gives the item to the carrier.
 */
#include "game/kit/stations/PickableSourceCollector.h"

#include "game/StoreConstants.h"
#include "game/kit/inventory/InventoryManager.h"
#include "runtime/physics/Collider.h"

namespace Stackyard::Pickables {

using namespace Runtime;

void PickableSourceCollector::Describe(TypeBuilder<PickableSourceCollector>& type) {
  type.Field("_pickableCollectorBase", &PickableSourceCollector::_pickableCollectorBase)
      .Field("pickableCollectorStockpiler", &PickableSourceCollector::pickableCollectorStockpiler);
  type.Field("_pickTime", &PickableSourceCollector::_pickTime).Range(0, 2);
}

void PickableSourceCollector::OnTriggerStay(Collider& other) {
  const Ref<InventoryManager> carrier = other.GetComponent<InventoryManager>();
  if (!carrier) return;
  _handingOut.Stop();
  _handingOut = StartRoutine(Co_Collect(carrier, other));
}

void PickableSourceCollector::OnTriggerExit(Collider& other) {
  // All carriers share one routine handle, so anyone who leaves stops the current hand-out. For
  // those still inside, the next OnTriggerStay starts it again.
  if (other.GetComponent<InventoryManager>()) _handingOut.Stop();
}

Task<> PickableSourceCollector::Co_Collect(Ref<InventoryManager> carrier, Ref<Collider> collider) {
  while (carrier) {
    // Asked before GetPickable, which already removes the item from the station's stack: an item
    // that the carrier had no room for would belong to nobody.
    if (!carrier->CanTakePickable(_pickableCollectorBase->GetPool())) {
      co_await NextFrame();
      continue;
    }
    if (const Ref<Pickable> item = _pickableCollectorBase->GetPickable()) {
      if (collider->HasTag(StoreTags::Customer)) pickableCollectorStockpiler->HideBuyableItem();
      carrier->AddPickable(*item);
    }
    co_await Seconds(_pickTime);
  }
}

}  // namespace Stackyard::Pickables

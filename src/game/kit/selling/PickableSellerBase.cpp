/*
 * Runs one selling routine for each carrier inside the trigger. The routine takes an item, starts
 * its jump to the seller, waits and repeats, while the derived class decides in OnJump what a
 * landed item is worth. Leaving stops the routine.
 */
#include "game/kit/selling/PickableSellerBase.h"

#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/ArcadeIdleHelper.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "runtime/physics/Collider.h"

namespace Stackyard::Pickables {

using namespace Runtime;

void PickableSellerBase::Describe(TypeBuilder<PickableSellerBase>& type) {
  type.Field("_jumpDuration", &PickableSellerBase::_jumpDuration)
      .Field("_jumpHeight", &PickableSellerBase::_jumpHeight)
      .Field("_sellRate", &PickableSellerBase::_sellRate)
      .Field("_sellRandom", &PickableSellerBase::_sellRandom)
      .Field("_pickableToSell", &PickableSellerBase::_pickableToSell);
}

void PickableSellerBase::OnTriggerEnter(Collider& other) {
  const Ref<InventoryManager> carrier = other.GetComponent<InventoryManager>();
  // A carrier that is already served gets no second routine, which would take its items at twice
  // the rate.
  if (carrier && !_routines.IsServing(carrier)) _routines.Add(carrier, StartRoutine(Sell(carrier)));
}

void PickableSellerBase::OnTriggerExit(Collider& other) {
  _routines.Stop(other.GetComponent<InventoryManager>());
}

Task<> PickableSellerBase::Sell(Ref<InventoryManager> carrier) {
  while (carrier) {
    const Ref<Pickable> item =
        _sellRandom ? carrier->TakeRandomPickable() : carrier->TakePickable(_pickableToSell);
    if (!item) co_return;
    // The loop does not wait for the landing, so with a long jump several items can be in the air
    // at once.
    ArcadeIdleHelper::Jump(item->GetTransform(), GetTransform(), _jumpHeight, 1, _jumpDuration)
        .OnComplete(this, [this, item] { OnJump(*item); });
    // A rate of 4 waits 0.25 seconds between items. The rate must be above zero.
    co_await Seconds(1 / _sellRate);
  }
}

}  // namespace Stackyard::Pickables

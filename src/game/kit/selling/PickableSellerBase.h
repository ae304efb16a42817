#pragma once

#include "game/kit/inventory/CarrierRoutines.h"
#include "game/kit/items/Pickable.h"

namespace Stackyard::Pickables {

/// A zone that takes items from each carrier who enters, one at a time, until the carrier leaves
/// or has no more.
class PickableSellerBase : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<PickableSellerBase>& type);

 protected:
  void OnTriggerEnter(Runtime::Collider& other) override;
  void OnTriggerExit(Runtime::Collider& other) override;

  /// An item has landed in the seller.
  virtual void OnJump(Pickable& pickable) = 0;

 private:
  Runtime::Task<> Sell(Runtime::Ref<InventoryManager> carrier);

  float _jumpDuration = 0;  ///< Seconds.
  float _jumpHeight = 0;
  float _sellRate = 1;       ///< Items a second.
  bool _sellRandom = false;  ///< Takes any kind, not only `_pickableToSell`.
  ItemKind _pickableToSell;
  CarrierRoutines _routines;
};

}  // namespace Stackyard::Pickables

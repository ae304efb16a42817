#pragma once

#include "game/kit/stations/PickableCollectorStockpiler.h"

namespace Stackyard::Pickables {

/// A trigger beside a station that hands the station's ready items to the carriers in it: the
/// place where customers shop at a shelf.
class PickableSourceCollector : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<PickableSourceCollector>& type);

 protected:
  /// Starts the hand-out anew, so every carrier inside gets up to one item in each physics step.
  void OnTriggerStay(Runtime::Collider& other) override;
  void OnTriggerExit(Runtime::Collider& other) override;

 private:
  Runtime::Task<> Co_Collect(Runtime::Ref<InventoryManager> carrier,
                             Runtime::Ref<Runtime::Collider> collider);

  Runtime::Ref<PickableCollectorBase> _pickableCollectorBase;
  /// Whose display empties as customers take items: normally the same shelf.
  Runtime::Ref<PickableCollectorStockpiler> pickableCollectorStockpiler;
  float _pickTime = 0;  ///< Seconds.
  Runtime::Routine _handingOut;
};

}  // namespace Stackyard::Pickables

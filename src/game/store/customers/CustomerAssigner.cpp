/*
 * Brings in customers on a repeating timer. A turn asks the manager for room, sorts the stations
 * in the scene into shelves and counters, picks one of each at random, and hands the manager their
 * positions as the load and unload points of a new customer.
 */
#include "game/store/customers/CustomerAssigner.h"

#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/store/customers/CustomerManager.h"
#include "runtime/async/Timers.h"
#include "runtime/core/Random.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;
using Stackyard::Pickables::PickableCollectorStockpiler;

void CustomerAssigner::Describe(TypeBuilder<CustomerAssigner>& type) {
  type.Field("CustomerManager", &CustomerAssigner::CustomerManager)
      .Field("_instantiatingPoint", &CustomerAssigner::_instantiatingPoint)
      .Field("_exitPoint", &CustomerAssigner::_exitPoint)
      .Field("_loadTime", &CustomerAssigner::_loadTime)
      .Field("_unloadTime", &CustomerAssigner::_unloadTime)
      .Action("CustomerSpawner", &CustomerAssigner::CustomerSpawner);
}

void CustomerAssigner::OnCreate() { Every<&CustomerAssigner::Assign>(this, IntervalSeconds); }

void CustomerAssigner::Assign() {
  // A full shop skips this turn; the next comes at the usual time.
  if (CustomerManager->IsFull()) return;
  std::vector<Vec3> shelves;
  std::vector<Vec3> counters;
  // Searched anew at each turn, so a station added since the last one can be chosen too.
  for (const auto& station : FindAll<PickableCollectorStockpiler>()) {
    (station->IsRoomItem() ? counters : shelves).push_back(station->GetTransform().GetPosition());
  }
  // Both lists must hold something before the picks below.
  if (shelves.empty() || counters.empty()) return;

  const Vec3 shelf = Random::Current().Pick(shelves);
  const Vec3 counter = Random::Current().Pick(counters);
  CustomerManager->AssignEmployee(shelf, counter, _exitPoint, _loadTime, _unloadTime,
                                  _instantiatingPoint->GetPosition());
}

}  // namespace Kovenza::Casaloft::Engine

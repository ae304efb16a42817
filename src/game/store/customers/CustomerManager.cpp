/*
 * Creates customers and keeps the line at the counter in order. `_activeCustomer` holds those it
 * has created, and `availableCustomers` those in line, in order of arrival. A ready-to-pay event
 * adds to the line and the physics step removes whoever has left it; both then have `ArrangeLine`
 * give out the places anew. `GetPlace` works these out from the formation's points, cached in
 * `_points`.
 */
#include "game/store/customers/CustomerManager.h"

#include <algorithm>

#include "game/store/customers/CustomerMover.h"
#include "game/store/customers/Formations.h"
#include "runtime/core/Random.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;
using Kovenza::Reactive::Engine::KovMessageBus;

void CustomerManager::Describe(TypeBuilder<CustomerManager>& type) {
  type.Field("customers", &CustomerManager::customers)
      .Field("Formation", &CustomerManager::Formation);
}

void CustomerManager::OnEnable() {
  if (_arrivals.IsActive()) return;
  _arrivals = KovMessageBus::OnEvent<CustomerEvent::ReadyToPayment>()
                  .Subscribe<&CustomerManager::HandleReadyToPayment>(this);
}

void CustomerManager::AssignEmployee(Vec3 loadPoint, Vec3 unloadPoint, Vec3 exitPoint,
                                     float loadTime, float unloadTime, Vec3 instantiatingPoint) {
  const Ref<CustomerMover> customer = Instantiate(
      Random::Current().Pick(customers), {.position = instantiatingPoint, .rotation = Quat()});
  customer->Initialize(loadPoint, unloadPoint, exitPoint, loadTime, unloadTime);
  // A newcomer aims for the first free place: with two in line, which hold places 0 and 1, it gets
  // place 2.
  customer->SetPlaceInLine(GetPlace(availableCustomers.size()));
  _activeCustomer.push_back(customer);
  ++_customerCount;
}

std::size_t CustomerManager::GetCapacity() {
  if (_points.empty()) EvaluatePoints();
  // Never 0, even where the formation yields no points.
  return std::max<std::size_t>(_points.size(), 1);
}

std::size_t CustomerManager::CountShoppers() const {
  return std::ranges::count_if(_activeCustomer, [](const Ref<CustomerMover>& customer) {
    // A destroyed customer stays in the list until the next physics step, so it is passed over
    // here.
    return customer && !customer->IsLeaving();
  });
}

void CustomerManager::HandleReadyToPayment(const CustomerEvent::ReadyToPayment& arrival) {
  const Ref<CustomerMover> customer = arrival.CustomerTransform->GetComponent<CustomerMover>();
  // A customer that reports twice keeps its first place.
  if (std::ranges::count(availableCustomers, customer) > 0) return;
  availableCustomers.push_back(customer);
  // Read again at each arrival, so a changed formation counts before the places are given out.
  EvaluatePoints();
  ArrangeLine();
}

void CustomerManager::EvaluatePoints() {
  _points.clear();
  for (const Vec3 point : Formation->EvaluatePoints()) _points.push_back(point);
}

void CustomerManager::OnPhysicsStep() {
  const auto hasLeft = [](const Ref<CustomerMover>& customer) {
    return !customer || !customer->isFormLine;
  };
  // The line closes up: when the first of three goes, the others move from places 1 and 2 to 0 and
  // 1.
  if (std::erase_if(availableCustomers, hasLeft) > 0) ArrangeLine();
  std::erase_if(_activeCustomer, [](const Ref<CustomerMover>& customer) { return !customer; });
}

void CustomerManager::ArrangeLine() {
  for (std::size_t position = 0; position < availableCustomers.size(); ++position) {
    const Ref<CustomerMover>& customer = availableCustomers[position];
    if (customer) customer->SetPlaceInLine(GetPlace(position));
  }
  // Whoever is on the way aims for the end of the line.
  const Vec3 end = GetPlace(availableCustomers.size());
  for (const Ref<CustomerMover>& customer : _activeCustomer) {
    if (customer && std::ranges::count(availableCustomers, customer) == 0) {
      customer->SetPlaceInLine(end);
    }
  }
}

Vec3 CustomerManager::GetPlace(std::size_t position) const {
  if (_points.empty()) return CustomerMover::PayPoint;
  const std::size_t last = _points.size() - 1;
  // Offsets count from the first point, which falls on `PayPoint`. Beyond the last point the line
  // goes on in steps of the last gap: with points at x = 0, 1 and 3, place 4 is at 3 + 2 * 2 = 7.
  // A single point leaves no gap to repeat, so everyone gets the same place.
  Vec3 offset = _points[std::min(position, last)] - _points.front();
  if (position > last && last > 0) {
    offset += (_points[last] - _points[last - 1]) * static_cast<float>(position - last);
  }
  return CustomerMover::PayPoint + Formation->GetTransform().GetRotation() * offset;
}

}  // namespace Kovenza::Casaloft::Engine

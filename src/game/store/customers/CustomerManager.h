#pragma once

#include <vector>

#include "game/store/StoreEvents.h"
#include "runtime/scene/Component.h"

class FormationBase;

namespace Kovenza::Casaloft::Engine {

class CustomerMover;

/// Creates customers, and keeps those who wait for the counter in a line, first come first served.
class CustomerManager : public Runtime::Component {
 public:
  using Customers = std::vector<Runtime::Ref<CustomerMover>>;

  static void Describe(Runtime::TypeBuilder<CustomerManager>& type);

  /// Brings in a customer made from a random one of the templates.
  void AssignEmployee(Runtime::Vec3 loadPoint, Runtime::Vec3 unloadPoint, Runtime::Vec3 exitPoint,
                      float loadTime, float unloadTime, Runtime::Vec3 instantiatingPoint);

  /// Everyone who has come in, in order. Those who have gone are empty references.
  const Customers& GetActiveCustomers() const { return _activeCustomer; }

  /// Customers take no breaks: these change nothing.
  void PauseAll() {}
  void ResumeAll() {}

 protected:
  void OnEnable() override;
  void OnPhysicsStep() override;

 private:
  void HandleReadyToPayment(const CustomerEvent::ReadyToPayment& arrival);
  void ArrangeLine();
  /// Past the formation's last point, everyone shares that one.
  Runtime::Vec3 GetPlace(std::size_t position) const;

  Customers customers;
  /// The line's shape and direction. Its first point is laid on the pay point.
  Runtime::Ref<FormationBase> Formation;

  Customers _activeCustomer;
  /// The line, from its head.
  Customers availableCustomers;
  std::vector<Runtime::Vec3> _points;
  Runtime::Subscription _arrivals;
};

}  // namespace Kovenza::Casaloft::Engine

#pragma once

#include <vector>

#include "game/store/StoreEvents.h"
#include "runtime/scene/Component.h"

class FormationBase;

namespace Kovenza::Casaloft::Engine {

class CustomerMover;

/// Creates customers, and keeps those who wait for the counter in a line, first come first served.
/// The line has a place for everyone in the shop: while every place is spoken for, nobody more
/// comes in.
class CustomerManager : public Runtime::Component {
 public:
  using Customers = std::vector<Runtime::Ref<CustomerMover>>;

  static void Describe(Runtime::TypeBuilder<CustomerManager>& type);

  /// Brings in a customer made from a random one of the templates.
  void AssignEmployee(Runtime::Vec3 loadPoint, Runtime::Vec3 unloadPoint, Runtime::Vec3 exitPoint,
                      float loadTime, float unloadTime, Runtime::Vec3 instantiatingPoint);

  /// Those in the shop, leaving ones too, in the order they came. One who has gone since the last
  /// physics step reads as empty.
  const Customers& GetActiveCustomers() const { return _activeCustomer; }
  /// Everyone who has ever come in.
  std::size_t GetCustomerCount() const { return _customerCount; }

  /// As many as the line has places: the formation's points.
  std::size_t GetCapacity();
  /// Those who have not yet set off for the exit.
  std::size_t CountShoppers() const;
  bool IsFull() { return CountShoppers() >= GetCapacity(); }

  /// Customers take no breaks: these change nothing.
  void PauseAll() {}
  void ResumeAll() {}

 protected:
  void OnEnable() override;
  void OnPhysicsStep() override;

 private:
  void HandleReadyToPayment(const CustomerEvent::ReadyToPayment& arrival);
  void EvaluatePoints();
  void ArrangeLine();
  /// Past the formation's last point the line goes on in the direction of its last step, so no two
  /// places are the same.
  Runtime::Vec3 GetPlace(std::size_t position) const;

  Customers customers;
  /// The line's shape and direction. Its first point is laid on the pay point.
  Runtime::Ref<FormationBase> Formation;

  Customers _activeCustomer;
  std::size_t _customerCount = 0;
  /// The line, from its head.
  Customers availableCustomers;
  std::vector<Runtime::Vec3> _points;
  Runtime::Subscription _arrivals;
};

}  // namespace Kovenza::Casaloft::Engine

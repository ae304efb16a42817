#pragma once

#include "runtime/scene/Component.h"

namespace Stackyard::Employees {

class EmployeeManager;

/// Gives each hired worker a spawner and a first shelf, and has it brought into the shop.
class EmployeeAssigner : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<EmployeeAssigner>& type);

  /// Does nothing in a shop without a spawner or without a shelf.
  void Assign();

 protected:
  void OnEnable() override;

 private:
  Runtime::Ref<EmployeeManager> _employeeManager;
  Runtime::Ref<Runtime::Transform> _instantiatingPoint;
  float _loadTime = 2;
  float _unloadTime = 2;
  Runtime::Subscription _hires;
};

}  // namespace Stackyard::Employees

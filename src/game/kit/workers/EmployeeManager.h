#pragma once

#include <vector>

#include "runtime/scene/Component.h"

namespace Stackyard::Employees {

class EmployeeMover;

/// Creates workers and keeps a list of them. They stay until the level ends.
class EmployeeManager : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<EmployeeManager>& type);

  void AssignEmployee(Runtime::Vec3 loadPoint, Runtime::Vec3 unloadPoint, float loadTime,
                      float unloadTime, Runtime::Vec3 instantiatingPoint);

  const std::vector<Runtime::Ref<EmployeeMover>>& GetActiveEmployees() const {
    return _activeEmployees;
  }

  /// Workers take no breaks: these change nothing.
  void PauseAll() {}
  void ResumeAll() {}

 private:
  Runtime::Ref<EmployeeMover> _employeeMoverTemplate;
  std::vector<Runtime::Ref<EmployeeMover>> _activeEmployees;
};

}  // namespace Stackyard::Employees

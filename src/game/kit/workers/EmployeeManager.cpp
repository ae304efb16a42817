/*
 * Creates a worker from the template at the entry point, starts it on its trip and records it in a
 * list.
 */
#include "game/kit/workers/EmployeeManager.h"

#include "game/kit/workers/EmployeeMover.h"
#include "runtime/scene/SceneObject.h"

namespace Stackyard::Employees {

using namespace Runtime;

void EmployeeManager::Describe(TypeBuilder<EmployeeManager>& type) {
  type.Field("_employeeMoverTemplate", &EmployeeManager::_employeeMoverTemplate);
}

void EmployeeManager::AssignEmployee(Vec3 loadPoint, Vec3 unloadPoint, float loadTime,
                                     float unloadTime, Vec3 instantiatingPoint) {
  const Ref<EmployeeMover> worker =
      Instantiate(_employeeMoverTemplate, {.position = instantiatingPoint, .rotation = Quat()});
  // The template knows no stations, so the new worker gets both ends of its trip here.
  worker->Initialize(loadPoint, unloadPoint, loadTime, unloadTime);
  _activeEmployees.push_back(worker);
}

}  // namespace Stackyard::Employees

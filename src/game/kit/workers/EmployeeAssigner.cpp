/*
 * Answers a hire event with a worker that has a place to load and a shelf to start with. The
 * subscription made on enabling leads to `Assign`, which searches the scene afresh, picks a
 * spawner and a shelf at random, and passes their positions to the manager that creates the
 * worker.
 */
#include "game/kit/workers/EmployeeAssigner.h"

#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/kit/stations/PickableSourceSpawner.h"
#include "game/kit/workers/EmployeeManager.h"
#include "game/kit/workers/EmployeeMover.h"
#include "runtime/core/Random.h"
#include "runtime/scene/Find.h"

namespace Stackyard::Employees {

using namespace Runtime;
using Kovenza::Casaloft::Engine::WorkerEvent;
using Kovenza::Reactive::Engine::KovMessageBus;

namespace {

/// Where a worker stands to be loaded, from its spawner.
constexpr Vec3 LoadPointOffset{-2, 0, -0.8f};

}  // namespace

void EmployeeAssigner::Describe(TypeBuilder<EmployeeAssigner>& type) {
  type.Field("_employeeManager", &EmployeeAssigner::_employeeManager)
      .Field("_instantiatingPoint", &EmployeeAssigner::_instantiatingPoint)
      .Field("_loadTime", &EmployeeAssigner::_loadTime)
      .Field("_unloadTime", &EmployeeAssigner::_unloadTime);
}

void EmployeeAssigner::OnEnable() {
  // A second enable must not subscribe again, or one hire would bring two workers.
  if (_hires.IsActive()) return;
  _hires =
      KovMessageBus::OnEvent<WorkerEvent::SpawnWorker>().Subscribe<&EmployeeAssigner::Assign>(this);
}

void EmployeeAssigner::Assign() {
  const auto spawners = FindAll<Pickables::PickableSourceSpawner>();
  auto shelves = FindCandidateShelves();
  // The hire is paid for, so the worker comes even while every shelf is full.
  if (shelves.empty()) shelves = Pickables::FindShelves();
  if (spawners.empty() || shelves.empty()) return;

  const Vec3 spawner = Random::Current().Pick(spawners)->GetTransform().GetPosition();
  const Vec3 shelf = Random::Current().Pick(shelves)->GetTransform().GetPosition();
  // The offset is added in world axes, so turning a spawner does not turn its load point: one at
  // (10, 0, 5) is loaded at (8, 0, 4.2).
  _employeeManager->AssignEmployee(spawner + LoadPointOffset, shelf, _loadTime, _unloadTime,
                                   _instantiatingPoint->GetPosition());
}

}  // namespace Stackyard::Employees

/*
 * Runs a small shop with one box spawner and two shelves, and checks where the workers' navigation
 * agents are sent. The scene text is assembled first, because the shelves are written into it from
 * a template before the app loads it. Tests then hire through the message bus, set whether the
 * shelves have room, publish the reports that a worker would cause, and step the app so that it
 * can react. The result is read back as the agent's destination, which should be either the load
 * point or one of the shelf positions.
 */
#include "StoreContent.h"
#include "foundation/events/KovMessageBus.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/kit/workers/EmployeeManager.h"
#include "game/kit/workers/EmployeeMover.h"
#include "game/store/StoreEvents.h"
#include "runtime/navigation/NavMeshAgent.h"

namespace Testing {
namespace {

using namespace Kovenza::Casaloft::Engine;
using namespace Runtime;
using namespace Stackyard;
using Kovenza::Reactive::Engine::KovMessageBus;
using Stackyard::Employees::EmployeeManager;
using Stackyard::Employees::EmployeeMover;
using Stackyard::Pickables::PickableCollectorStockpiler;

// Not valid JSON until ShopScene has replaced both SHELF(...) calls. Their spelling and spacing
// must match what is formatted there.
constexpr auto Shop = R"({"objects": [
  {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]},
                                   "NavMeshSurface": {}}},
  {"name": "Spawner", "position": [10, 0, 5], "components": {
    "BoxCollider": {"size": 0.5, "isTrigger": true}, "ClipPlayer": {},
    "SimpleAnimPlayer": {"_clipPlayer": "."},
    "PickableSourceSpawner": {"_poolerSO": "@Data/Items/BoxPool", "_stackingPoint": ".",
      "FoldingAnim": ".", "UpgradeConfig": "@Data/Configuration/Upgrade/SpawnerConfig",
      "CharacterConfig": "@Data/Configuration/Upgrade/CharacterConfig"}}},
  SHELF("ShelfA", -10, -5), SHELF("ShelfB", -10, 5),
  {"name": "Workers", "position": [0, 0, -10], "components": {
    "EmployeeManager": {"_employeeMoverTemplate": "@Templates/Worker"},
    "EmployeeAssigner": {"_employeeManager": ".", "_instantiatingPoint": "."}}}]})";

// NAME, X and Z are each replaced once, at their first occurrence and in that order, so a shelf
// name with a capital X or Z would be filled in wrongly.
constexpr auto Shelf = R"({"name": "NAME", "position": [X, 0, Z], "components": {
    "BoxCollider": {"size": 0.5, "isTrigger": true},
    "PickableCollectorStockpiler": {
      "_ruleset": {"InputPoolerSO": "@Data/Items/BoxPool", "OutputPoolerSO": "@Data/Items/ParcelPool"},
      "_unmodifiedStockpilePoint": ".", "_modifiedStockpilePoint": ".",
      "UpgradeConfig": "@Data/Configuration/Upgrade/SpawnerConfig"}}})";

std::string ShopScene() {
  std::string scene = Shop;
  const auto shelf = [](std::string_view name, int x, int z) {
    std::string text = Shelf;
    text.replace(text.find("NAME"), 4, name);
    text.replace(text.find("X"), 1, std::to_string(x));
    text.replace(text.find("Z"), 1, std::to_string(z));
    return text;
  };
  // The first entry is formatted as SHELF("ShelfA", -10, -5) and looked up in the scene. If the
  // text is not found, replace throws std::out_of_range, so a shelf moved in one place but not in
  // the other stops the test at once.
  for (const auto& [name, x, z] : {std::tuple{"ShelfA", -10, -5}, {"ShelfB", -10, 5}}) {
    const std::string call = fmt::format(R"(SHELF("{}", {}, {}))", name, x, z);
    scene.replace(scene.find(call), call.size(), shelf(name, x, z));
  }
  return scene;
}

constexpr Vec3 LoadPoint{8, 0, 4.2f};
// Must repeat the shelf positions of the scene, with ShelfA first.
const std::vector<Vec3> ShelfPoints{{-10, 0, -5}, {-10, 0, 5}};

class Workers : public testing::Test {
 protected:
  Workers() : app(StoreSetup(ShopScene())) {}

  // The step lets the spawn happen before the list is read. The newest worker is expected at the
  // back, so a second call returns the second worker.
  EmployeeMover& Hire() {
    KovMessageBus::Publish(WorkerEvent::SpawnWorker());
    app.Step();
    return *app.Get<EmployeeManager>("Workers").GetActiveEmployees().back();
  }
  void FillShelves(bool full) {
    for (const char* name : {"ShelfA", "ShelfB"}) {
      app.Get<PickableCollectorStockpiler>(name).CanStack = !full;
    }
  }
  static Vec3 Destination(EmployeeMover& worker) {
    return worker.GetComponent<NavMeshAgent>()->GetDestination();
  }
  // Either shelf will do, so tests don't depend on which one a worker picks.
  static bool HeadsForAShelf(EmployeeMover& worker) {
    return std::ranges::any_of(
        ShelfPoints, [&](Vec3 shelf) { return glm::distance(Destination(worker), shelf) < 1e-3f; });
  }
  // The transform tells listeners which worker the report is about.
  static void Report(EmployeeMover& worker, bool isStackDone) {
    KovMessageBus::Publish(
        WorkerEvent::StackingDone{.isStackDone = isStackDone, .employee = worker.GetTransform()});
  }
  /// Where the worker is loaded, so that it counts itself on the way back.
  void Arrive(EmployeeMover& worker) {
    worker.GetTransform().SetPosition(LoadPoint + Vec3(0.5f, 0, 0));
    app.Step(2);
  }

  TestApp app;
};

TEST_F(Workers, AHireWhileEveryShelfIsFullStillBringsAWorker) {
  FillShelves(true);
  EmployeeMover& worker = Hire();
  EXPECT_THAT(worker.GetTransform().GetPosition(), IsNear({0, 0, -10}, 0.1f));
  EXPECT_THAT(Destination(worker), IsNear(LoadPoint));
}

TEST_F(Workers, AFullStackIsCarriedEvenWhileNoShelfHasRoom) {
  EmployeeMover& worker = Hire();
  Arrive(worker);
  // The shelves fill up before the report, so the choice of a shelf is made while neither has
  // room.
  FillShelves(true);
  Report(worker, true);
  app.Step();
  EXPECT_TRUE(HeadsForAShelf(worker));
  // The destination is read anew each frame. Checking it again within 2.5 units shows that the
  // worker is not turned away on its approach.
  ASSERT_TRUE(app.RunUntil([&] {
    return glm::distance(worker.GetTransform().GetPosition(), Destination(worker)) < 2.5f;
  }));
  EXPECT_TRUE(HeadsForAShelf(worker));
}

TEST_F(Workers, KeepTheirShelfWhileItHasRoom) {
  EmployeeMover& worker = Hire();
  Arrive(worker);
  Report(worker, true);
  app.Step();
  const Vec3 chosen = Destination(worker);
  for (int frame = 0; frame < 60; ++frame) {
    app.Step();
    ASSERT_THAT(Destination(worker), IsNear(chosen));
  }
  // Once it is full, another shelf will do.
  const Vec3 other = ShelfPoints[glm::distance(chosen, ShelfPoints[0]) < 1e-3f ? 1 : 0];
  // A negative z means ShelfA. If the worker chose (-10, 0, 5), the other point is (-10, 0, -5),
  // so ShelfA gets room and ShelfB becomes full.
  app.Get<PickableCollectorStockpiler>(other.z < 0 ? "ShelfA" : "ShelfB").CanStack = true;
  app.Get<PickableCollectorStockpiler>(other.z < 0 ? "ShelfB" : "ShelfA").CanStack = false;
  app.Step(2);
  EXPECT_THAT(Destination(worker), IsNear(other));
}

TEST_F(Workers, AnEmptiedWorkerGoesBackForBoxesAndIsNotSentToAShelf) {
  EmployeeMover& worker = Hire();
  Arrive(worker);
  Report(worker, true);
  app.RunFor(1);
  ASSERT_TRUE(HeadsForAShelf(worker));

  // After this call the worker counts as emptied, so its destination must change from a shelf to
  // the load point.
  worker.Test();
  app.Step();
  EXPECT_THAT(Destination(worker), IsNear(LoadPoint));
  // A customer's report makes loaded workers choose again, not empty ones.
  KovMessageBus::Publish(CustomerEvent::StackHandle());
  app.RunFor(1);
  EXPECT_THAT(Destination(worker), IsNear(LoadPoint));
}

TEST_F(Workers, EachTakesItsOwnAnswerWhenAShelfTakesFromThem) {
  EmployeeMover& empty = Hire();
  EmployeeMover& loaded = Hire();
  // Just the first worker stands at the load point. The second gets a box put straight into its
  // inventory, so one report meets one empty and one loaded worker.
  Arrive(empty);
  InventoryManager& stack = loaded.GetInventoryManager();
  const auto boxes = Resources::Load<DataAssets::Pools::PickablePoolerSO>("Data/Items/BoxPool");
  ASSERT_TRUE(stack.CanTakePickable(boxes));
  stack.AddPickable(*boxes->TakeFromPool());
  app.RunFor(0.5);

  // The later worker's inventory writes over the report before the first worker acts on it.
  KovMessageBus::Publish(WorkerEvent::RemoveStackHandle());
  app.RunFor(0.5);
  EXPECT_THAT(Destination(empty), IsNear(LoadPoint));
}

}  // namespace
}  // namespace Testing

#include "StoreContent.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/stations/PickableCollectorMultipleCondition.h"
#include "runtime/scene/Find.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Stackyard;
using Pool = DataAssets::Pools::PickablePoolerSO;
using Pickables::PickableCollectorMultipleCondition;

constexpr auto Scene = R"({"objects": [
  {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]},
                                   "NavMeshSurface": {}}},
  {"name": "Spawner", "components": {
    "BoxCollider": {"size": [3, 2, 3], "isTrigger": true}, "ClipPlayer": {},
    "SimpleAnimPlayer": {"_clipPlayer": "."},
    "PickableSourceSpawner": {"canSell": true, "_poolerSO": "@Data/Items/BoxPool",
      "_stackingPoint": ".", "FoldingAnim": ".", "JumpDuration": 0.1,
      "UpgradeConfig": "@Data/Configuration/Upgrade/SpawnerConfig",
      "CharacterConfig": "@Data/Configuration/Upgrade/CharacterConfig"}}},
  {"name": "Workshop", "position": [10, 0, 10], "components": {
    "BoxCollider": {"size": [3, 2, 3], "isTrigger": true},
    "PickableCollectorMultipleCondition": {"canSell": true, "_modifiedStockpilePoint": ".",
      "_stockpileEveryXSec": 0.5, "JumpDuration": 0.1, "RowColumnHeight": {"HeightCount": 5},
      "Ruleset": {"OutputPooler": "@Data/Items/ParcelPool", "TypeCountPairs": [
        {"PickablePooler": "@Data/Items/BoxPool", "Count": 2},
        {"PickablePooler": "@Data/Items/SecretPool", "Count": 1}]}}}}]})";

class Stations : public testing::Test {
 protected:
  Stations() : app(StoreSetup(Scene)) {}

  static Ref<Pool> Kind(std::string_view name) {
    return Resources::Load<Pool>(fmt::format("Data/Items/{}", name));
  }
  static std::size_t Count(std::string_view name) {
    return std::ranges::count_if(FindAll<Pickables::Pickable>(), [&](const auto& item) {
      return item->GetSceneObject().GetName() == name && !item->GetTransform().GetParent();
    });
  }
  /// A worker who stands where it is put.
  InventoryManager& Hire(Vec3 position) {
    Configuration<Kovenza::Casaloft::Engine::WorkerConfig>(
        Kovenza::Casaloft::Engine::ConfigPaths::Worker)
        .Speed.Set(0);
    const Ref<SceneObject> worker =
        Instantiate(Resources::Load<SceneObject>("Templates/Worker"), {.position = position});
    app.Step();
    return *worker->GetComponent<InventoryManager>();
  }

  TestApp app;
};

TEST_F(Stations, TheSpawnerFillsItsPileAtItsPaceAndHandsItOut) {
  app.RunFor(2.1);
  EXPECT_EQ(Count("Box"), 2u);
  app.RunFor(2);
  EXPECT_EQ(Count("Box"), 2u);

  InventoryManager& worker = Hire({0, 0, 0});
  app.RunFor(0.2);
  EXPECT_TRUE(worker.isWorkerLoaded());
  EXPECT_EQ(Count("Box"), 0u);
  // The next box comes a whole interval after the pile had room again.
  app.RunFor(0.7);
  EXPECT_EQ(Count("Box"), 0u);
  app.RunFor(0.4);
  EXPECT_EQ(Count("Box"), 1u);
}

TEST_F(Stations, TheWorkshopTakesWhatItsRecipeStillNeedsAndMakesOneItem) {
  auto& workshop = app.Get<PickableCollectorMultipleCondition>("Workshop");
  std::vector<int> remaining;
  int produced = 0;
  workshop.Collected.Subscribe([&](const auto&, int count) { remaining.push_back(count); });
  workshop.Produced.Subscribe([&] { ++produced; });

  Configuration<Kovenza::Casaloft::Engine::WorkerConfig>(
      Kovenza::Casaloft::Engine::ConfigPaths::Worker)
      .EntityStackCapacity.Set(3);
  InventoryManager& worker = Hire({10, 0, 10});
  for (const char* kind : {"SecretPool", "SecretPool"}) {
    ASSERT_TRUE(worker.CanTakePickable(Kind(kind)));
    worker.AddPickable(*Kind(kind)->TakeFromPool());
  }
  app.RunFor(1.5);
  EXPECT_THAT(remaining, testing::ElementsAre(0));

  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(worker.CanTakePickable(Kind("BoxPool")));
    worker.AddPickable(*Kind("BoxPool")->TakeFromPool());
  }
  // Its timer ran on while it waited, so the first box goes in at once.
  app.RunFor(0.25);
  EXPECT_THAT(remaining, testing::ElementsAre(0, 1));
  EXPECT_EQ(produced, 0);
  app.RunFor(0.5);
  EXPECT_THAT(remaining, testing::ElementsAre(0, 1, 0));
  EXPECT_EQ(produced, 1);
  // The counts start over, and the second secret and the last box go into the next one.
  app.RunFor(2);
  EXPECT_THAT(remaining, testing::ElementsAre(0, 1, 0, 1, 0));
  EXPECT_EQ(produced, 1);
}

}  // namespace
}  // namespace Testing

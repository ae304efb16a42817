/*
 * Runs the stations that make, convert and display goods, and checks their pace, their limits and
 * what they pass to carriers. One scene holds a spawner, a workshop and a shelf, placed apart so
 * that each test works with one of them. Carriers are hired with speed 0 directly inside a
 * trigger, after which the tests let game time pass and count the loose items, the active display
 * slots or the events raised. Configuration changes go through shared assets, so a test makes them
 * before the station or carrier has to act on them.
 */
#include "StoreContent.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/player/InputChannelSO.h"
#include "game/kit/stations/PickableCollectorMultipleCondition.h"
#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/kit/utils/IntervalTimer.h"
#include "runtime/scene/Find.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Stackyard;
using Pool = DataAssets::Pools::PickablePoolerSO;
using Pickables::PickableCollectorMultipleCondition;

// The shelf's Collector has local z -4, which is world z -14, while the shelf's own trigger ends
// at z -11.5. A worker at z -10 therefore only delivers and a customer at z -14 only collects. The
// player's position is frozen on all axes, so joystick input counts as movement without carrying
// it out of a trigger.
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
        {"PickablePooler": "@Data/Items/SecretPool", "Count": 1}]}}}},
  {"name": "Shelf", "position": [-10, 0, -10], "components": {
    "BoxCollider": {"size": [3, 2, 3], "isTrigger": true},
    "PickableCollectorStockpiler": {"canSell": true,
      "_ruleset": {"InputPoolerSO": "@Data/Items/BoxPool", "OutputPoolerSO": "@Data/Items/ParcelPool"},
      "_unmodifiedStockpilePoint": ".", "_modifiedStockpilePoint": ".",
      "_stockpileEveryXSec": 0.1, "_modifyingTimePerItem": 0.01, "JumpDuration": 0.05,
      "RowColumnHeight": {"RowCount": 1, "ColumnCount": 2},
      "UpgradeConfig": "@Data/Configuration/Upgrade/SpawnerConfig",
      "BuyableItems": ["Slot1", "Slot2", "Slot3"], "_emptyNotice": "Notice"}},
   "children": [
     {"name": "Slot1", "active": false}, {"name": "Slot2", "active": false},
     {"name": "Slot3", "active": false}, {"name": "Notice"},
     {"name": "Collector", "position": [0, 0, -4], "components": {
       "BoxCollider": {"size": 1.5, "isTrigger": true},
       "PickableSourceCollector": {"_pickableCollectorBase": "..",
                                   "pickableCollectorStockpiler": "..", "_pickTime": 0.2}}}]},
  {"template": "Templates/Player", "position": [15, 0.5, -15], "components": {"Rigidbody": {"frozenPosition": "All"}}}]})";

class Stations : public testing::Test {
 protected:
  Stations() : app(StoreSetup(Scene)) {}

  static Ref<Pool> Kind(std::string_view name) {
    return Resources::Load<Pool>(fmt::format("Data/Items/{}", name));
  }
  // Counts only items without a parent, which leaves out the boxes on a carrier's stack. That is
  // how a handover shows up as a falling count.
  static std::size_t Count(std::string_view name) {
    return std::ranges::count_if(FindAll<Pickables::Pickable>(), [&](const auto& item) {
      return item->GetSceneObject().GetName() == name && !item->GetTransform().GetParent();
    });
  }
  /// A worker or a customer who stands where it is put.
  InventoryManager& Hire(Vec3 position, std::string_view carrier = "Worker") {
    using namespace Kovenza::Casaloft::Engine;
    // Both speeds are set on each call, whichever carrier is hired, and before it is created;
    // otherwise its mover could walk it off the station.
    Configuration<WorkerConfig>(ConfigPaths::Worker).Speed.Set(0);
    Configuration<CustomerConfig>(ConfigPaths::Customer).Speed.Set(0);
    const Ref<SceneObject> worker = Instantiate(
        Resources::Load<SceneObject>(fmt::format("Templates/{}", carrier)), {.position = position});
    app.Step();
    return *worker->GetComponent<InventoryManager>();
  }
  // Slots start inactive in the scene, so the number of active ones is the number of goods on
  // display.
  std::size_t Shown() {
    return std::ranges::count_if(std::array{"Slot1", "Slot2", "Slot3"},
                                 [&](const char* slot) { return app.Get(slot).IsActiveSelf(); });
  }

  TestApp app;
};

// One box comes each second until the pile holds 2, the SpawnCapacity in the configuration. The
// worker's stack also holds 2, so it empties the pile and is then full, and the third box stays on
// the pile where Count can see it.
TEST_F(Stations, TheSpawnerFillsItsPileAtItsPaceAndHandsItOut) {
  app.RunFor(2.1);
  EXPECT_EQ(Count("Box"), 2u);
  app.RunFor(2);
  EXPECT_EQ(Count("Box"), 2u);
  // It says so once, not on every step that the pile stays full.
  EXPECT_EQ(std::ranges::count(app.TakeLog(LogLevel::Commentary), "PAUSE"), 1);

  InventoryManager& worker = Hire({0, 0, 0});
  app.RunFor(0.2);
  EXPECT_TRUE(worker.isWorkerLoaded());
  EXPECT_EQ(Count("Box"), 0u);
  // The next box comes a whole interval after the pile had room again.
  app.RunFor(0.7);
  // 0.9 s after the worker took the boxes there is still nothing; the next check, at 1.3 s, is
  // past the full second. Had the timer run on while the pile was full, a box would have come at
  // once.
  EXPECT_EQ(Count("Box"), 0u);
  app.RunFor(0.4);
  EXPECT_EQ(Count("Box"), 1u);
}

// Raising the player's SpawnCapacity lifts the limit on the pile. After 599.5 s box 599 is half a
// second old and box 600 half a second away, so a drift of half a second over ten minutes fails
// the test. The pool's _maxSize of 10 must not cap the boxes in use.
TEST_F(Stations, TheSpawnerKeepsToItsPaceForTenMinutes) {
  Configuration<Kovenza::Casaloft::Engine::CharacterConfig>(
      Kovenza::Casaloft::Engine::ConfigPaths::Character)
      .SpawnCapacity.Set(1000);
  app.RunFor(599.5);
  EXPECT_EQ(Count("Box"), 599u);
}

// Each case covers interval * ticks seconds, for example 7500 steps of 0.02 s = 150 s = 1000
// intervals of 0.15 s. That interval is 7.5 steps long: a timer that dropped the overrun would
// tick on every eighth step and reach only 937.
TEST(IntervalTimer, TicksAtItsPaceWhateverTheStepsAndCarriesWhatTheyRunOver) {
  const struct {
    float interval, step;
    int steps, ticks;
  } cases[] = {{1, 0.02f, 180'000, 3600},
               {0.15f, 0.02f, 7500, 1000},
               {0.45f, 1.f / 60, 27'000, 1000},
               {1.5f, 0.02f, 75'000, 1000}};
  for (const auto& [interval, step, steps, ticks] : cases) {
    IntervalTimer timer;
    int ticked = 0;
    for (int i = 0; i < steps; ++i) {
      if (timer.Advance(step, interval)) {
        // Restart comes only after Advance has reported a tick, and has to keep the time by which
        // the step overran the interval.
        timer.Restart(interval);
        ++ticked;
      }
    }
    EXPECT_EQ(ticked, ticks) << interval << " s in steps of " << step;
  }
}

// A joystick value other than zero marks the player as moving, so a whole second inside the
// trigger yields nothing. After the release the first box goes over within one step and the second
// between 0.1 and 0.2 s later.
TEST_F(Stations, TheSpawnerHandsThePlayerBoxesOnlyWhileItStandsStill) {
  app.RunFor(2.1);
  ASSERT_EQ(Count("Box"), 2u);
  const auto& joystick =
      *Resources::Load<DataAssets::Channels::InputChannelSO>("Data/InputChannel");
  auto& player = app.Get<InventoryManager>("MainCharacter");
  joystick.OnJoystickUpdated({0, 0.5f});
  player.GetTransform().SetPosition({0, 0.5f, 0});
  app.RunFor(1);
  EXPECT_FALSE(player.ContainsPickable(Kind("BoxPool")));

  joystick.OnJoystickUpdated({0, 0});
  app.Step();
  EXPECT_EQ(Count("Box"), 1u);
  app.RunFor(0.1);
  EXPECT_EQ(Count("Box"), 1u);
  app.RunFor(0.1);
  EXPECT_EQ(Count("Box"), 0u);
  EXPECT_TRUE(player.ContainsPickable(Kind("BoxPool")));
}

// The recipe needs two boxes and one secret, and Collected reports how many of the delivered kind
// are still missing. The worker brings two secrets, but only one is taken, so the list holds a
// single 0.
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
  // In the second round a box leaves 1 to go and the secret leaves 0. One box is still missing, so
  // nothing more is produced.
  EXPECT_THAT(remaining, testing::ElementsAre(0, 1, 0, 1, 0));
  EXPECT_EQ(produced, 1);
}

// The worker brings four boxes to three slots. The shelf holds as many goods as it has slots here,
// not the 2 given as SpawnCapacity in its configuration.
TEST_F(Stations, AShelfShowsWhatItHoldsAndTakesMoreAsCustomersBuy) {
  using namespace Kovenza::Casaloft::Engine;
  const SceneObject& notice = app.Get("Notice");
  EXPECT_TRUE(notice.IsActiveSelf());
  Configuration<WorkerConfig>(ConfigPaths::Worker).EntityStackCapacity.Set(4);
  InventoryManager& worker = Hire({-10, 0, -10});
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(worker.CanTakePickable(Kind("BoxPool")));
    worker.AddPickable(*Kind("BoxPool")->TakeFromPool());
  }
  app.RunFor(1);
  // Every slot on display is filled, so the last box stays with the worker.
  EXPECT_EQ(Shown(), 3u);
  EXPECT_TRUE(worker.ContainsPickable(Kind("BoxPool")));
  EXPECT_EQ(app.Get<Pickables::PickableCollectorStockpiler>("Shelf").GetReadyCount(), 3);
  EXPECT_FALSE(notice.IsActiveSelf());

  Configuration<CustomerConfig>(ConfigPaths::Customer).EntityStackCapacity.Set(2);
  InventoryManager& customer = Hire({-10, 0, -14}, "Customer");
  app.RunFor(0.1);
  EXPECT_TRUE(customer.isCustomerLoaded());
  app.RunFor(1);
  EXPECT_FALSE(worker.ContainsPickable(Kind("BoxPool")));
  // Three on show, two bought and the worker's last box added: 3 - 2 + 1 = 2.
  EXPECT_EQ(Shown(), 2u);
  EXPECT_EQ(app.Get<Pickables::PickableCollectorStockpiler>("Shelf").GetReadyCount(), 2);
  // The first slot to fill was the first to sell, and goods are still on show.
  EXPECT_FALSE(app.Get("Slot1").IsActiveSelf());
  EXPECT_FALSE(notice.IsActiveSelf());

  DestroyImmediately(customer.GetSceneObject());
  // The first customer is full with two items, so a new one is needed to buy the remaining two and
  // bring the notice back.
  Hire({-10, 0, -14}, "Customer");
  app.RunFor(1);
  EXPECT_EQ(Shown(), 0u);
  EXPECT_TRUE(notice.IsActiveSelf());
}

}  // namespace
}  // namespace Testing

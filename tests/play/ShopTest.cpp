#include <fmt/ranges.h>

#include <fstream>

#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/kit/stations/Unlocker.h"
#include "game/kit/workers/EmployeeMover.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/customers/CustomerMover.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/ProgressConfigs.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "game/store/upgrades/CashierHandler.h"
#include "runtime/content/Resources.h"
#include "runtime/graphics/MeshRenderer.h"
#include "support/shop/ShopBot.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;

constexpr double Minute = 60;

TEST(Shop, ABotWithOnlyTouchesOpensEverythingAndARestartKeepsIt) {
  TestApp app(ShopSetup());
  ShopBot bot(app);
  const ShopProgress start = ReadProgress();
  EXPECT_EQ(start.money, 0);
  EXPECT_EQ(start.workers, 0);

  ASSERT_TRUE(bot.PlayToTheEnd(45 * Minute)) << testing::PrintToString(ReadProgress());
  RecordProperty("first money", std::to_string(bot.firstMoneyAt));
  RecordProperty("first unlock", std::to_string(bot.firstUnlockAt));
  RecordProperty("all open", std::to_string(bot.GetTime()));
  EXPECT_LT(bot.firstMoneyAt, Minute);
  EXPECT_LT(bot.firstUnlockAt, 5 * Minute);
  EXPECT_LT(bot.GetTime(), 35 * Minute);

  const ShopProgress end = ReadProgress();
  EXPECT_GT(end.tutorialStep, start.tutorialStep);
  app.Restart();
  WaitForLevel(app);
  EXPECT_EQ(ReadProgress(), end);
  EXPECT_EQ(FindAll<Stackyard::Employees::EmployeeMover>().size(), 2u);
  EXPECT_EQ(FindAll<CashierHandler>().size(), 1u);
  for (const std::string_view area : {"Lighting", "Bedroom", "Garden"}) {
    EXPECT_TRUE(app.Get(area).IsActive()) << area;
  }
}

TEST(Shop, EveryPurchaseOnThePanelCostsItsPriceAndChangesTheShop) {
  TestApp app(ShopSetup());
  ShopBot bot(app);
  Resources::Load<PresentationConfig>(ConfigPaths::Presentation)->TotalMoney.Set(10'000);
  for (const std::string button :
       {"PlayerCapacity", "PlayerSpeed", "SpawnerCapacity", "HireWorker", "HireCashier",
        "WorkerCapacity", "WorkerSpeed", "CustomerCapacity", "CustomerSpeed", "Income"}) {
    SCOPED_TRACE(button);
    const ShopProgress before = ReadProgress();
    ShopBot::Wishes wishes = {button};
    ASSERT_TRUE(bot.TryBuy(wishes));
    EXPECT_TRUE(wishes.empty());
    ShopProgress after = ReadProgress();
    EXPECT_LT(after.money, before.money);
    after.money = before.money;
    EXPECT_NE(after, before);
  }
  EXPECT_EQ(FindAll<Stackyard::Employees::EmployeeMover>().size(), 1u);
}

// A player stocks the first shelf from wherever its trigger first takes the boxes, usually beside
// the customer who waits on its spot. The arrow's last step must end there too, or it points on.
TEST(Shop, TheArrowGoesOnceThePlayerHasStockedTheFirstShelfFromTheFront) {
  TestApp app(ShopSetup());
  ShopBot bot(app);
  auto& stack = app.Get<Stackyard::InventoryManager>("MainCharacter");
  ASSERT_TRUE(bot.WalkTo(app.Get("Spawner").GetTransform().Find("Spot")->GetPosition()));
  bot.Wait([&] { return stack.isWorkerLoaded(); }, 12);
  ASSERT_EQ(ReadProgress().tutorialStep, 1);

  // Where the player first touches the shelf's trigger, aside of its spot: the stack goes from
  // there.
  const Transform& shelf = app.Get("VaseShelf").GetTransform();
  ASSERT_TRUE(bot.WalkTo(shelf.GetPosition() + Vec3(0.45f, 0, -0.75f), 0.1f));
  bot.Wait([&] { return stack.isWorkerUnLoaded(); }, 6);
  ASSERT_TRUE(stack.isWorkerUnLoaded());
  EXPECT_EQ(ReadProgress().tutorialStep, 2);
  EXPECT_FALSE(app.Get("Arrow").GetComponent<MeshRenderer>()->IsEnabled());
}

struct Footfall {
  std::size_t arrived = 0;
  std::size_t gone = 0;
};

Footfall CountCustomers() {
  Footfall footfall;
  for (const auto& manager : FindAll<CustomerManager>()) {
    footfall.arrived += manager->GetCustomerCount();
    footfall.gone += manager->GetCustomerCount();
    for (const auto& customer : manager->GetActiveCustomers()) footfall.gone -= customer ? 1 : 0;
  }
  return footfall;
}

std::size_t CountObjects() { return FindAll<Transform>(Inactive::Include).size(); }

class StaffedShop : public testing::TestWithParam<std::uint64_t> {};

TEST_P(StaffedShop, ServesNearlyEveryoneForAnHourWithoutAStuckWorkerOrGrowth) {
  const std::uint64_t seed = GetParam();
  TestApp app(ShopSetup(seed));
  // The first seed keeps to the first room, where the shelves are often full; the others open all.
  StaffTheShop(app, seed > 1);
  ShopBot bot(app);
  const auto workers = FindAll<Stackyard::Employees::EmployeeMover>();
  ASSERT_EQ(workers.size(), 2u);

  std::vector<Vec3> lastSeen(workers.size());
  std::size_t objectsAtTenMinutes = 0;
  for (int window = 0; bot.GetTime() < 60 * Minute; ++window) {
    // Two minutes of collecting. A worker who has not moved in that time, while a shelf had room
    // all along, is stuck.
    bool hadRoom = true;
    for (const double end = bot.GetTime() + 2 * Minute; bot.GetTime() < end;) {
      bot.CollectMoney();
      bot.Wait([] { return false; }, 20);
      hadRoom = hadRoom && !Stackyard::Employees::FindCandidateShelves().empty();
    }
    for (std::size_t i = 0; i < workers.size(); ++i) {
      const Vec3 position = workers[i]->GetTransform().GetPosition();
      if (window > 0 && hadRoom) {
        EXPECT_GT(glm::distance(position, lastSeen[i]), 0.5f)
            << "worker " << i << " at minute " << bot.GetTime() / Minute;
      }
      lastSeen[i] = position;
    }
    if (window == 4) objectsAtTenMinutes = CountObjects();
  }
  EXPECT_LE(CountObjects(), objectsAtTenMinutes + 20);

  const Footfall footfall = CountCustomers();
  EXPECT_GE(footfall.arrived, 120u);
  // Those in the shop now are still being served.
  EXPECT_GE(footfall.gone + 3, footfall.arrived * 95 / 100)
      << footfall.gone << " of " << footfall.arrived;
}

INSTANTIATE_TEST_SUITE_P(Seeds, StaffedShop, testing::Values(1, 2, 3));

/// The memory that the process holds now, in megabytes.
double GetMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Left alone, fresh or staffed, the shop fills up once (the line, the shelves, the spawners' piles,
// the tray) and then stays as it is. A step's work follows the active components that it runs, so
// the sum of those over an hour stands for the cost of that hour.
class UntendedShop : public testing::TestWithParam<bool> {};

TEST_P(UntendedShop, StaysAsItIsOnceFullForThreeHours) {
  constexpr std::size_t Places = 8;  // In the shop's line.
  constexpr int Hour = 3600;
  TestApp app(ShopSetup());
  if (GetParam()) {
    StaffTheShop(app, true);
  } else {
    WaitForLevel(app);
  }
  std::size_t mostCustomers = 0;
  std::array<double, 3> work{};
  std::size_t fewestObjects = SIZE_MAX;
  std::size_t mostObjects = 0;
  double megabytesAfterFirstHour = 0;
  for (int second = 0; second < 3 * Hour; ++second) {
    app.RunFor(1);
    const auto customers = FindAll<CustomerMover>();
    mostCustomers = std::max<std::size_t>(
        mostCustomers,
        std::ranges::count_if(customers, [](const auto& c) { return !c->IsLeaving(); }));
    // The rest only changes with what customers and carriers do, so a look every ten seconds
    // is enough.
    if (second % 10 != 0) continue;
    work[second / Hour] += static_cast<double>(FindAll<Component>().size());
    if (second < Hour) continue;
    if (second == Hour) megabytesAfterFirstHour = GetMegabytes();
    const std::size_t objects = CountObjects();
    fewestObjects = std::min(fewestObjects, objects);
    mostObjects = std::max(mostObjects, objects);
  }
  RecordProperty("objects", fmt::format("{} to {}", fewestObjects, mostObjects));
  RecordProperty("work by hour", fmt::format("{}", fmt::join(work, ", ")));
  EXPECT_LE(mostCustomers, Places);
  EXPECT_LE(mostObjects, fewestObjects + 20);
  EXPECT_LE(GetMegabytes(), megabytesAfterFirstHour + 2);
  EXPECT_LE(work[2], 2 * work[0]);
  EXPECT_LE(work[2], 1.1 * work[1]);
}

INSTANTIATE_TEST_SUITE_P(Shops, UntendedShop, testing::Bool(),
                         [](const auto& info) { return info.param ? "Staffed" : "Fresh"; });

TEST(Shop, TheCounterWorksForTenMinutesWithNobodyCollecting) {
  TestApp app(ShopSetup());
  StaffTheShop(app);
  app.RunFor(9 * Minute);
  const std::size_t arrived = CountCustomers().arrived;
  app.RunFor(Minute);
  EXPECT_GE(CountCustomers().gone, arrived - 2);
  // The takings wait on the tray.
  const auto counter =
      app.Get("Cashier").GetComponent<Stackyard::Pickables::PickableCollectorStockpiler>();
  EXPECT_GT(counter->GetReadyCount(), 20);
}

}  // namespace
}  // namespace Testing

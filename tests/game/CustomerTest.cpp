#include "StoreContent.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/customers/CustomerMover.h"
#include "runtime/navigation/NavMeshAgent.h"
#include "runtime/scene/Find.h"

namespace Testing {
namespace {

using namespace Kovenza::Casaloft::Engine;
using namespace Runtime;
using namespace Stackyard;
using Pool = DataAssets::Pools::PickablePoolerSO;
using Stackyard::Pickables::PickableCollectorStockpiler;

// A shelf to shop at, a counter around the pay point that nobody keeps open, a door that lets a
// customer in every so often, and the player far away.
constexpr auto Scene = R"({"objects": [
  {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [30, 1, 30]},
                                   "NavMeshSurface": {}}},
  {"name": "Shelf", "position": [-8, 0, 6], "components": {
    "BoxCollider": {"size": 0.5, "isTrigger": true},
    "PickableCollectorStockpiler": {
      "_ruleset": {"InputPoolerSO": "@Data/Items/BoxPool", "OutputPoolerSO": "@Data/Items/ParcelPool"},
      "_unmodifiedStockpilePoint": ".", "_modifiedStockpilePoint": ".",
      "UpgradeConfig": "@Data/Configuration/Upgrade/SpawnerConfig"}}},
  {"template": "Templates/Till"},
  {"name": "Customers", "components": {
    "BoxFormation": {"_unitWidth": 1, "_unitDepth": 4},
    "CustomerManager": {"Formation": ".", "customers": ["@Templates/Customer"]}}},
  {"name": "Door", "position": [8, 0, 8], "components": {
    "CustomerAssigner": {"CustomerManager": "/Customers", "_instantiatingPoint": "."}}},
  {"template": "Templates/Player", "position": [10, 0.5, -10]}]})";

class Customers : public testing::Test {
 protected:
  Customers() : app(StoreSetup(Scene)) {}

  static Ref<Pool> Parcels() { return Resources::Load<Pool>("Data/Items/ParcelPool"); }
  static NavMeshAgent& Agent(CustomerMover& customer) {
    return *customer.GetComponent<NavMeshAgent>();
  }
  bool IsOpen() { return app.Get<PickableCollectorStockpiler>("Cashier").canSell; }

  TestApp app;
};

TEST_F(Customers, ComeEveryTwentyFiveSecondsWhileTheShopHasAShelfAndACounter) {
  app.RunFor(24.9);
  EXPECT_THAT(FindAll<CustomerMover>(), testing::IsEmpty());
  app.RunFor(0.2);
  ASSERT_EQ(FindAll<CustomerMover>().size(), 1u);
  EXPECT_THAT(Agent(*FindAll<CustomerMover>().front()).GetDestination(), IsNear({-8, 0, 6}));
  app.RunFor(25);
  EXPECT_EQ(FindAll<CustomerMover>().size(), 2u);

  // Without a counter to pay at nobody comes, and they come again once it is back.
  app.Get("Cashier").SetActive(false);
  app.RunFor(25);
  EXPECT_EQ(FindAll<CustomerMover>().size(), 2u);
  app.Get("Cashier").SetActive(true);
  app.RunFor(25);
  EXPECT_EQ(FindAll<CustomerMover>().size(), 3u);
}

TEST_F(Customers, ComeNoMoreThanTheLineHasPlacesAndOnTheirTurnOnceThereIsRoom) {
  // Nobody is served here: the shelf is empty.
  app.RunFor(6 * 25 + 0.1);
  auto customers = FindAll<CustomerMover>();
  ASSERT_EQ(customers.size(), 4u);
  DestroyImmediately(customers.front()->GetSceneObject());
  app.RunFor(24.5);
  EXPECT_EQ(FindAll<CustomerMover>().size(), 3u);
  app.RunFor(0.5);
  EXPECT_EQ(FindAll<CustomerMover>().size(), 4u);
  EXPECT_EQ(app.Get<CustomerManager>("Customers").GetCustomerCount(), 5u);
}

TEST_F(Customers, PayAtTheFixedPointOnlyWhileThePlayerIsThereAndLeaveOnceEmptied) {
  DestroyImmediately(app.Get("Door"));
  EXPECT_FALSE(IsOpen());
  Configuration<CustomerConfig>(ConfigPaths::Customer).EntityStackCapacity.Set(1);
  auto& manager = app.Get<CustomerManager>("Customers");
  // Whatever pay point it is given, a customer pays at the shop's own.
  manager.AssignEmployee({-8, 0, 6}, {5, 0, 5}, {}, 0, 0.5f, {-8, 0, 6});
  app.Step();
  const Ref<CustomerMover> customer = FindAll<CustomerMover>().front();
  InventoryManager& stack = *customer->GetComponent<InventoryManager>();
  ASSERT_TRUE(stack.CanTakePickable(Parcels()));
  stack.AddPickable(*Parcels()->TakeFromPool());

  // It hears that it is full half a second after stacking, and lingers half a second more.
  app.RunFor(0.9);
  EXPECT_THAT(Agent(*customer).GetDestination(), IsNear({-8, 0, 6}));
  app.RunFor(0.2);
  EXPECT_THAT(Agent(*customer).GetDestination(), IsNear(CustomerMover::PayPoint));
  ASSERT_TRUE(app.RunUntil([&] { return customer->isFormLine; }, 10));

  // Standing in the closed counter, it is not served.
  app.RunFor(2);
  EXPECT_TRUE(stack.ContainsPickable(Parcels()));
  EXPECT_FALSE(customer->IsLeaving());

  // The player steps in, and the counter takes the goods from whoever is already there.
  app.Get("MainCharacter").GetTransform().SetPosition({0, 0.5f, 1});
  app.Step();
  EXPECT_TRUE(IsOpen());
  ASSERT_TRUE(app.RunUntil([&] { return customer->IsLeaving(); }, 2));
  EXPECT_FALSE(stack.ContainsPickable(Parcels()));
  EXPECT_THAT(Agent(*customer).GetDestination(), IsNear(CustomerMover::ExitPoint));

  app.Get("MainCharacter").GetTransform().SetPosition({10, 0.5f, -10});
  app.Step(2);
  EXPECT_FALSE(IsOpen());

  // It is gone a quarter of a minute after it set off, and still counted among those who came.
  app.RunFor(14.5);
  EXPECT_TRUE(customer);
  app.RunFor(1);
  EXPECT_FALSE(customer);
  EXPECT_EQ(manager.GetCustomerCount(), 1u);
  EXPECT_THAT(manager.GetActiveCustomers(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing

/*
 * Runs a shop counter in a simulated scene and checks that goods turn into money, that customers
 * queue, pay and leave, and that a full counter makes the rest wait. Checkout builds the scene,
 * puts a stocked customer at the till and plays the player who fetches the bills. Time passes only
 * through the app's step and run calls, so each test moves things first and then lets time run.
 * SlowTill repeats the setup with a slower till and without a line.
 */
#include "StoreContent.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/customers/CustomerMover.h"
#include "game/store/money/CollectableMoney.h"
#include "runtime/navigation/NavMeshAgent.h"
#include "runtime/scene/Find.h"

namespace Testing {
namespace {

using namespace Kovenza::Casaloft::Engine;
using namespace Runtime;
using namespace Stackyard;
using Pool = DataAssets::Pools::PickablePoolerSO;

// A counter with room for two bills, kept open by a hired cashier.
constexpr auto Counter = R"({"objects": [
  {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [30, 1, 30]},
                                   "NavMeshSurface": {}}},
  {"template": "Templates/Till"},
  {"name": "Clerk", "position": [1, 0, 1], "components": {"BoxCollider": {"size": 0.5},
    "ClipPlayer": {}, "SimpleAnimPlayer": {"_clipPlayer": "."}, "CashierHandler": {"AnimPlayer": "."}}},
  {"name": "MainCharacter", "tag": "Player", "position": [10, 0, 10],
   "components": {"BoxCollider": {"size": 3}}}]})";

// Customers line up along x from the pay point, which lies inside the counter's trigger. The
// formation marks two places; the line goes on behind them at the same spacing.
std::string WithLine() {
  std::string scene = Counter;
  // The last "]}" closes the object list, so the new object goes in just before it and has to
  // bring its own comma.
  scene.insert(scene.rfind("]}"), R"(, {"name": "Customers", "rotation": [0, 90, 0], "components": {
      "BoxFormation": {"_unitWidth": 1, "_unitDepth": 2, "Spread": 1.15},
      "CustomerManager": {"Formation": ".", "customers": ["@Templates/Customer"]}}})");
  return scene;
}

class Checkout : public testing::Test {
 protected:
  explicit Checkout(std::string scene = WithLine()) : app(StoreSetup(std::move(scene))) {}

  static Ref<Pool> Parcels() { return Resources::Load<Pool>("Data/Items/ParcelPool"); }
  /// At the counter with a stack of parcels, wanting no more, and a second to spare when served.
  CustomerMover& Shopper(int parcels) {
    Configuration<CustomerConfig>(ConfigPaths::Customer).EntityStackCapacity.Set(parcels);
    const Ref<SceneObject> customer = Instantiate(
        Resources::Load<SceneObject>("Templates/Customer"), {.position = Vec3(-1, 0, 0)});
    customer->GetComponent<CustomerMover>()->Initialize({-1, 0, 0}, {}, {}, 0, 1.5f);
    // Gives the new customer a frame in the running scene before its stack is filled.
    app.Step();
    InventoryManager& stack = *customer->GetComponent<InventoryManager>();
    for (int i = 0; i < parcels; ++i) {
      EXPECT_TRUE(stack.CanTakePickable(Parcels()));
      stack.AddPickable(*Parcels()->TakeFromPool());
    }
    return *customer->GetComponent<CustomerMover>();
  }
  static std::size_t Bills() { return FindAll<CollectableMoney>().size(); }
  // Puts the player on the money for half a second and then far away again. The extra step lets
  // the scene notice that the player has left before the test goes on.
  void Collect() {
    app.Get("MainCharacter").GetTransform().SetPosition({0, 0, -6});
    app.RunFor(0.5);
    app.Get("MainCharacter").GetTransform().SetPosition({10, 0, 10});
    app.Step();
  }

  TestApp app;
};

TEST_F(Checkout, TakesGoodsAgainOnceItsMoneyIsCollected) {
  CustomerMover& customer = Shopper(4);
  app.RunFor(2);
  // Four parcels meet room for two bills, so the till stops after two and the customer keeps the
  // others.
  EXPECT_EQ(Bills(), 2u);
  EXPECT_TRUE(customer.GetComponent<InventoryManager>()->ContainsPickable(Parcels()));

  Collect();
  app.RunFor(2);
  Collect();
  // Each parcel brings 5. The first collection takes two bills and makes room for the other two,
  // which the second one takes: 4 x 5 = 20.
  EXPECT_EQ(Purse().TotalMoney.Get(), 20);
  EXPECT_EQ(Bills(), 0u);
  EXPECT_FALSE(customer.GetComponent<InventoryManager>()->ContainsPickable(Parcels()));
}

TEST_F(Checkout, ServesTheNextCustomerAfterOneVanishesAtTheCounter) {
  CustomerMover& first = Shopper(2);
  // Long enough for the till to have begun with this customer, too short to be done with both
  // parcels. The till must let go of a customer that is destroyed, or the second one would never
  // be served.
  app.RunFor(0.15);
  DestroyImmediately(first.GetSceneObject());
  app.RunFor(1);
  CustomerMover& second = Shopper(1);
  app.RunFor(1);
  EXPECT_FALSE(second.GetComponent<InventoryManager>()->ContainsPickable(Parcels()));
}

TEST_F(Checkout, ACustomerServedWhileOnItsWayIsNotCalledBackToTheLine) {
  // With the cashier away the counter is closed, so the customer fills up and sets off before
  // anyone can serve it.
  app.Get("Clerk").GetTransform().SetPosition({10, 0, -10});
  CustomerMover& customer = Shopper(1);
  // It has all it wants, and sets off for the line when the counter opens.
  app.RunFor(0.6);
  app.Get("Clerk").GetTransform().SetPosition({1, 0, 1});
  ASSERT_TRUE(app.RunUntil([&] { return customer.IsLeaving(); }, 3));
  // Leaves time for a late call to the line to overwrite the destination, which must still be the
  // exit.
  app.RunFor(2);
  EXPECT_THAT(customer.GetComponent<NavMeshAgent>()->GetDestination(),
              IsNear(CustomerMover::ExitPoint));
}

TEST_F(Checkout, WaitingCustomersStandInLineAndAreEachServed) {
  // The counter stays closed until the line has been measured, as a customer served early would
  // leave a gap.
  app.Get("Clerk").GetTransform().SetPosition({10, 0, -10});
  Configuration<CustomerConfig>(ConfigPaths::Customer).EntityStackCapacity.Set(1);
  std::vector<Ref<CustomerMover>> customers;
  for (int i = 0; i < 3; ++i) {
    const Vec3 shelf(-8, 0, 6.f - 3 * i);
    app.Get<CustomerManager>("Customers").AssignEmployee(shelf, {}, {}, 0, 0.1f, shelf);
    app.Step();
    // Relies on the newest customer being last in the list, so the step above has to create
    // exactly one per round.
    customers.push_back(FindAll<CustomerMover>().back());
    InventoryManager& stack = *customers.back()->GetComponent<InventoryManager>();
    ASSERT_TRUE(stack.CanTakePickable(Parcels()));
    stack.AddPickable(*Parcels()->TakeFromPool());
  }
  // Customers walk from different shelves, so the test waits for the last to join, then gives them
  // three seconds to settle into place.
  ASSERT_TRUE(app.RunUntil(
      [&] { return std::ranges::all_of(customers, [](auto& c) { return c->isFormLine; }); }, 20));
  app.RunFor(3);
  std::vector<float> places;
  for (const Ref<CustomerMover>& customer : customers) {
    places.push_back(customer->GetTransform().GetPosition().x);
  }
  // Sorted because who stands where does not matter, only the spacing. The line runs towards
  // larger x in steps of 1 x 1.15, so the third stands about 2.3 from the pay point.
  std::ranges::sort(places);
  EXPECT_NEAR(places[0], CustomerMover::PayPoint.x, 0.3f);
  EXPECT_NEAR(places[1] - places[0], 1.15f, 0.3f);
  EXPECT_NEAR(places[2] - places[1], 1.15f, 0.3f);

  // The player takes the money as it comes, which keeps room on the counter.
  app.Get("Clerk").GetTransform().SetPosition({1, 0, 1});
  app.Get("MainCharacter").GetTransform().SetPosition({0, 0, -6});
  EXPECT_TRUE(app.RunUntil(
      [&] { return std::ranges::all_of(customers, [](auto& c) { return !c || c->IsLeaving(); }); },
      30));
  app.RunFor(1);
  // Three customers with one parcel each, at 5 a parcel. The second before this lets the last bill
  // reach the player.
  EXPECT_EQ(Purse().TotalMoney.Get(), 15);
}

// A till that takes goods in faster than it turns them into money.
class SlowTill : public Checkout {
 protected:
  SlowTill() : Checkout(SlowScene()) {}

  // Static because it runs before the base class is constructed. The till's text must match the
  // scene exactly: if it is not found, replace throws.
  static std::string SlowScene() {
    std::string scene = Counter;
    const std::string till = R"({"template": "Templates/Till"})";
    return scene.replace(scene.find(till), till.size(), R"({"template": "Templates/Till",
        "components": {"PickableCollectorStockpiler": {"_modifyingTimePerItem": 0.05}}})");
  }
};

TEST_F(SlowTill, KeepsItsTakingsWithinItsGridAndTheRestWaits) {
  CustomerMover& customer = Shopper(5);
  const auto& till = app.Get<Pickables::PickableCollectorStockpiler>("Cashier");
  int most = 0;
  // Looks at every frame, since a count above the limit might last for just one. The peak of
  // exactly 2 shows that the grid was filled but never exceeded.
  for (int frame = 0; frame < 240; ++frame) {
    app.Step();
    most = std::max(most, till.GetReadyCount());
  }
  EXPECT_EQ(most, 2);
  EXPECT_EQ(Bills(), 2u);
  // What waits is turned into money as the bills are collected.
  for (int round = 0; round < 3; ++round) {
    Collect();
    app.RunFor(2);
  }
  EXPECT_EQ(Purse().TotalMoney.Get(), 25);
  EXPECT_FALSE(customer.GetComponent<InventoryManager>()->ContainsPickable(Parcels()));
}

}  // namespace
}  // namespace Testing

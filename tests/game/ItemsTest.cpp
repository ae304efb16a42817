/*
 * Checks how items are laid out in a stack, recycled by pools and carried by workers and
 * customers. Pools hand out items, an inventory is asked whether it can take a kind and is then
 * given one, and the message bus reports what was stacked. Inventories come from templates placed
 * on a floor with a navigation surface, and timed answers need the app to run.
 */
#include "StoreContent.h"
#include "foundation/events/KovMessageBus.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/ArcadeIdleHelper.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/store/StoreEvents.h"
#include "runtime/tween/Tweens.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Stackyard;
using Kovenza::Casaloft::Engine::CustomerEvent;
using Kovenza::Casaloft::Engine::WorkerEvent;
using Kovenza::Reactive::Engine::KovMessageBus;
using Pool = DataAssets::Pools::PickablePoolerSO;

// A slot number splits into layer, row and column, with the column running fastest. With 3 columns
// and 2 rows a layer holds 6: slot 5 is row 1, column 2, giving (2, 0, 1), and slot 7 is layer 1,
// column 1, giving (1, 0.5, 0).
TEST(StackGeometry, FillsALayerRowByRowBeforeTheNext) {
  const RowColumnHeight grid{.RowCount = 2,
                             .ColumnCount = 3,
                             .HeightCount = 2,
                             .HeightOffset = 0.5f,
                             .RowColumnOffset = 1};
  for (const auto [slot, point] : {std::pair{0, Vec3(0, 0, 0)},
                                   {2, Vec3(2, 0, 0)},
                                   {5, Vec3(2, 0, 1)},
                                   {6, Vec3(0, 0.5f, 0)},
                                   {7, Vec3(1, 0.5f, 0)}}) {
    EXPECT_THAT(ArcadeIdleHelper::GetPoint(slot, grid), IsNear(point)) << slot;
  }
  EXPECT_EQ(grid.GetCapacity(), 12);
  // A grid without layers holds nothing, whatever its rows and columns are.
  EXPECT_EQ(RowColumnHeight{.HeightCount = 0}.GetCapacity(), 0);
}

constexpr auto Floor = R"({"objects": [
  {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [20, 1, 20]},
                                   "NavMeshSurface": {}}}]})";

// No bound is given here, so the pool test runs on the default one.
const ContentFiles TinyPool{{"Data/Items/TinyPool.asset.json",
                             R"({"type": "PickablePoolerSO", "_behaviour": "@Templates/Box"})"}};

class Items : public testing::Test {
 protected:
  Items() : app(StoreSetup(Floor, TinyPool)) {}

  static Ref<Pool> Kind(std::string_view name) {
    return Resources::Load<Pool>(fmt::format("Data/Items/{}", name));
  }
  // Puts a carrier into the scene and lets one step pass before its inventory is used. The
  // returned reference belongs to the spawned object and is valid only while that object lives.
  InventoryManager& Place(std::string_view templateName, Vec3 position) {
    const Ref<SceneObject> carrier =
        Instantiate(Resources::Load<SceneObject>(fmt::format("Templates/{}", templateName)),
                    {.position = position});
    app.Step();
    return *carrier->GetComponent<InventoryManager>();
  }

  TestApp app;
};

TEST_F(Items, APoolKeepsOneMoreThanItsBoundAndAlwaysMakesWhatIsAsked) {
  const Ref<Pool> pool = Kind("TinyPool");
  const Ref<Pickables::Pickable> first = pool->TakeFromPool();
  const Ref<Pickables::Pickable> second = pool->TakeFromPool();
  ASSERT_NE(&*first, &*second);
  EXPECT_EQ(first->Pool, pool);

  // Sent off on a jump, and returned half way.
  first->GetTransform().SetLocalScale(Vec3(2));
  // Left alone, the move would reach x = 10 after one second. Releasing at half time must stop it,
  // or a pooled item would go on travelling; hence the check for a place between 1 and 9.
  Tweens::Move(first->GetTransform(), {10, 0, 0}, 1);
  app.RunFor(0.5);
  first->ReleasePool();
  second->ReleasePool();
  app.RunFor(1);
  // The first release fills the pool, so the second item is destroyed and its reference turns
  // false, while the first is merely switched off.
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
  const Vec3 stoppedAt = first->GetTransform().GetPosition();
  EXPECT_GT(stoppedAt.x, 1);
  EXPECT_LT(stoppedAt.x, 9);

  const Ref<Pickables::Pickable> again = pool->TakeFromPool();
  // Reuse sets the scale back from 2 to 1 and switches the item on, but leaves it where it
  // stopped; whoever takes an item has to place it.
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->GetSceneObject().IsActive());
  EXPECT_THAT(again->GetTransform().GetPosition(), IsNear(stoppedAt));
  EXPECT_THAT(again->GetTransform().GetLocalScale(), IsNear(Vec3(1)));
}

TEST_F(Items, StaffStackMarkedItemsVisiblyAndHiddenKindsOutOfSight) {
  InventoryManager& worker = Place("Worker", {});
  int stackReports = 0;
  const Subscription reports =
      KovMessageBus::OnEvent<WorkerEvent::StackHandle>().Subscribe([&] { ++stackReports; });

  // Without the marker an item is not for the staff.
  const Ref<Pickables::Pickable> parcel = Kind("ParcelPool")->TakeFromPool();
  // The question is about the kind, the marker about the single item. A yes here therefore does
  // not promise that AddPickable keeps the item, and a refused one is left without a parent.
  ASSERT_TRUE(worker.CanTakePickable(Kind("ParcelPool")));
  worker.AddPickable(*parcel);
  EXPECT_FALSE(worker.ContainsPickable(Kind("ParcelPool")));
  EXPECT_FALSE(parcel->GetTransform().GetParent());

  ASSERT_TRUE(worker.CanTakePickable(Kind("SecretPool")));
  // Three hidden items use up the room for their kind. They raise no stack report and the worker
  // still counts as unloaded, so hidden goods do not affect the visible load.
  for (int i = 0; i < 3; ++i) worker.AddPickable(*Kind("SecretPool")->TakeFromPool());
  EXPECT_FALSE(worker.CanTakePickable(Kind("SecretPool")));
  app.RunFor(1);
  EXPECT_EQ(stackReports, 0);
  EXPECT_TRUE(worker.isWorkerUnLoaded());
  // An item taken out of hiding must be switched on again and detached from the carrier.
  const Ref<Pickables::Pickable> secret = worker.TakePickable(Kind("SecretPool"));
  ASSERT_TRUE(secret);
  EXPECT_TRUE(secret->GetSceneObject().IsActive());
  EXPECT_FALSE(secret->GetTransform().GetParent());

  // The workers' stack is two high.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(worker.CanTakePickable(Kind("BoxPool")));
    worker.AddPickable(*Kind("BoxPool")->TakeFromPool());
  }
  // Two secret items are still held, yet both boxes fit: the visible stack has its own limit, and
  // each box brings one report.
  EXPECT_EQ(stackReports, 2);
  EXPECT_TRUE(worker.isWorkerLoaded());
  EXPECT_FALSE(worker.CanTakePickable(Kind("BoxPool")));
}

TEST_F(Items, CustomersTakeGoodsButNotMoneyAndSayWhenTheyHaveEnough) {
  InventoryManager& customer = Place("Customer", {3, 0, 3});
  std::vector<bool> answers;
  const Subscription reports = KovMessageBus::OnEvent<CustomerEvent::StackingDone>().Subscribe(
      [&](const CustomerEvent::StackingDone& report) {
        // The bus is shared, so reports of other customers are filtered out by comparing
        // transforms.
        if (report.customer == &customer.GetTransform()) answers.push_back(report.isStackDone);
      });

  const Ref<SceneObject> money = Instantiate(Resources::Load<SceneObject>("Templates/Money"));
  app.Step();
  // Money has no item of its own once made, so it is offered as one of the kind it stood for.
  const Ref<Pickables::Pickable> bill = Kind("MoneyPool")->TakeFromPool();
  ASSERT_TRUE(customer.CanTakePickable(Kind("MoneyPool")));
  customer.AddPickable(*bill);
  EXPECT_FALSE(customer.ContainsPickable(Kind("MoneyPool")));

  ASSERT_TRUE(customer.CanTakePickable(Kind("ParcelPool")));
  customer.AddPickable(*Kind("ParcelPool")->TakeFromPool());
  // The answer is delayed: none after 0.45 seconds, exactly one by 0.55. A single parcel is enough
  // for this customer.
  app.RunFor(0.45);
  EXPECT_THAT(answers, testing::IsEmpty());
  app.RunFor(0.1);
  EXPECT_THAT(answers, testing::ElementsAre(true));
}

TEST_F(Items, AnyItemIsTakenKindByKindInTheOrderTheKindsCameAndFromBothPockets) {
  // The capacity is raised before the customer is placed, making room for the three items given
  // below.
  Configuration<Kovenza::Casaloft::Engine::CustomerConfig>(
      Kovenza::Casaloft::Engine::ConfigPaths::Customer)
      .EntityStackCapacity.Set(3);
  InventoryManager& customer = Place("Customer", {3, 0, 3});
  // A failing ASSERT leaves just this lambda, not the test, so the calls after it would still run.
  const auto give = [&](std::string_view kind) {
    ASSERT_TRUE(customer.CanTakePickable(Kind(kind)));
    customer.AddPickable(*Kind(kind)->TakeFromPool());
  };
  const auto takeAny = [&] {
    const Ref<Pickables::Pickable> item = customer.TakeRandomPickable();
    return item ? std::string(item->GetSceneObject().GetName()) : "";
  };
  give("ParcelPool");
  give("BoxPool");
  give("ParcelPool");
  // The second parcel comes out before the box although it was given later: one kind is emptied
  // before the next begins.
  EXPECT_EQ(takeAny(), "Parcel");
  EXPECT_EQ(takeAny(), "Parcel");
  EXPECT_EQ(takeAny(), "Box");
  EXPECT_EQ(takeAny(), "");

  give("SecretPool");
  give("BoxPool");
  // Braced initialisers are evaluated from left to right, so the last element is the third call.
  // Which pocket comes first is left open, but both must be empty by then.
  std::vector<std::string> taken{takeAny(), takeAny(), takeAny()};
  EXPECT_THAT(taken, testing::UnorderedElementsAre("Secret", "Box", ""));
  EXPECT_EQ(taken.back(), "");
}

}  // namespace
}  // namespace Testing

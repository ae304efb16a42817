/*
 * Runs a small market and checks how goods become income and how payments look in flight. The
 * fixture starts the app with the scene and its extra assets; a test then moves a loaded worker
 * onto a seller's trigger, or calls the spender directly, and reads the saved integers and the
 * objects in flight. A box sells for 2, so sales move a saved value in steps of 2. The waits are
 * chosen to end between two expected events rather than on one.
 */
#include "StoreContent.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/resources/MovableResource.h"
#include "game/kit/resources/ResourceSpender.h"
#include "game/kit/saving/Saveables.h"
#include "runtime/graphics/Camera.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/Find.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Stackyard;
using Pool = DataAssets::Pools::PickablePoolerSO;

// The two sellers stand 10 apart with triggers 2 wide, so a worker on one does not touch the
// other. The first pays into Income and the second goes through Flight to Score, which is why
// Income stays 0 in the icon test.
constexpr auto Market = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 10, -10], "components": {"Camera": {}}},
  {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [30, 1, 30]},
                                   "NavMeshSurface": {}}},
  {"name": "Seller", "components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
    "PickableSellerFloatingText": {"_jumpDuration": 0.05, "_jumpHeight": 1, "_sellRate": 4,
      "_pickableToSell": "@Data/Items/BoxPool", "_incomeResource": "@Data/Saves/Income",
      "_textPooler": "@Data/Items/TextPool", "_feedbackShownDuration": 0.3}}},
  {"name": "IconSeller", "position": [10, 0, 0],
   "components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
    "PickableSellerFloatingImage": {"_jumpDuration": 0.05, "_jumpHeight": 1, "_sellRate": 4,
      "_pickableToSell": "@Data/Items/BoxPool", "_scoreMonitorVisualizer": "@Data/Saves/Flight"}}},
  {"name": "Bank", "components": {"ResourceSpender": {"_visualFeedbackSpawnRate": 38,
      "_jumpHeight": 1, "_jumpDuration": 10, "_resourceSpenderDatas": [
        {"SpendingResourcePool": "@Data/Items/CoinPool", "ResourceVariable": "@Data/Saves/Income"}]}}},
  {"name": "Till", "position": [0, 0, 5]},
  {"name": "Screen", "components": {"Canvas": {}}, "children": [
    {"name": "Counter", "components": {"CanvasRect": {"size": [40, 40]}, "Image": {},
      "ResourceUI": {"ResourceImageScalable": ".", "_runtimeResourceUIVariable": "@Data/Saves/Slot"}}}]}]})";

// The counter on the canvas and the Flight visualizer meet through Slot: both name that asset, so
// the icon finds the counter without either object naming the other.
const ContentFiles Resources{
    {"Data/Saves/Income.asset.json",
     R"({"type": "SaveableRuntimeIntVariable", "_guid": "income"})"},
    {"Templates/Label.template.json", R"({"components": {"WorldText": {}}})"},
    {"Data/Items/TextPool.asset.json",
     R"({"type": "TextPoolerSO", "_behaviour": "@Templates/Label", "_maxSize": 4})"},
    {"Templates/Coin.template.json", R"({"components": {"PickableResource": {}}})"},
    {"Data/Items/CoinPool.asset.json",
     R"({"type": "PickableResourcePoolerSO", "_behaviour": "@Templates/Coin", "_maxSize": 4})"},
    {"Data/Saves/Score.asset.json", R"({"type": "SaveableRuntimeIntVariable", "_guid": "score"})"},
    {"Data/Saves/Slot.asset.json", R"({"type": "RuntimeResourceUIVariable"})"},
    {"Templates/Icon.template.json",
     R"({"name": "Icon", "components": {"CanvasRect": {"size": [20, 20]}, "Image": {},
         "MovableResource": {"_resourceImage": "."}}})"},
    {"Data/Items/IconPool.asset.json",
     R"({"type": "MovableResourcePoolerSO", "_behaviour": "@Templates/Icon", "_maxSize": 4})"},
    {"Data/Saves/Flight.asset.json",
     R"({"type": "ResourceMonitorVisualizer", "_movableResourcePool": "@Data/Items/IconPool",
         "_resourceUIParentObject": "@Data/Saves/Slot", "_resource": "@Data/Saves/Score",
         "_visualizationDuration": 0.4})"}};

class Selling : public testing::Test {
 protected:
  Selling() : app(StoreSetup(Market, Resources)) {}

  // Readies a worker with a full load at (8, 0, 8), outside both triggers, so no sale starts until
  // a test moves it. Each call overwrites the capacity in the shared worker configuration.
  InventoryManager& Carrier(int boxes) {
    Configuration<Kovenza::Casaloft::Engine::WorkerConfig>(
        Kovenza::Casaloft::Engine::ConfigPaths::Worker)
        .EntityStackCapacity.Set(boxes);
    const Ref<SceneObject> worker = Instantiate(
        Runtime::Resources::Load<SceneObject>("Templates/Worker"), {.position = Vec3(8, 0, 8)});
    app.Step();
    InventoryManager& stack = *worker->GetComponent<InventoryManager>();
    const auto pool = Runtime::Resources::Load<Pool>("Data/Items/BoxPool");
    for (int i = 0; i < boxes; ++i) {
      EXPECT_TRUE(stack.CanTakePickable(pool));
      stack.AddPickable(*pool->TakeFromPool());
    }
    app.RunFor(1);
    return stack;
  }
  static int Saved(std::string_view path) {
    return Runtime::Resources::Load<DataAssets::SaveableRuntimeIntVariable>(path)
        ->GetRuntimeValue();
  }
  static int Income() { return Saved("Data/Saves/Income"); }

  TestApp app;
};

// At a rate of 4, sales are 0.25 s apart. The first box is sold within 0.1 s; entering again must
// not start a second sale, so the income is still 2 at 0.2 s and reaches 4 by 0.4 s.
TEST_F(Selling, TakesOneItemAtItsRateHoweverOftenTheCarrierEnters) {
  InventoryManager& carrier = Carrier(3);
  carrier.GetTransform().SetPosition({});
  app.RunFor(0.1);
  EXPECT_EQ(Income(), 2);
  // Switched off and on, the carrier enters again without having left.
  BoxCollider& body = *carrier.GetComponent<BoxCollider>();
  body.SetEnabled(false);
  body.SetEnabled(true);
  app.RunFor(0.1);
  EXPECT_EQ(Income(), 2);
  app.RunFor(0.2);
  EXPECT_EQ(Income(), 4);

  // A carrier that is gone in the middle ends its routine.
  DestroyImmediately(carrier.GetSceneObject());
  app.RunFor(1);
  EXPECT_EQ(Income(), 4);

  // The first carrier went with one of its three boxes unsold. The next sells both of its own, 4 +
  // 2 * 2 = 8, so the seller still works after losing a carrier midway.
  InventoryManager& next = Carrier(2);
  next.GetTransform().SetPosition({});
  app.RunFor(1);
  EXPECT_EQ(Income(), 8);
  EXPECT_TRUE(next.isWorkerUnLoaded());
}

TEST_F(Selling, AFlyingIconAddsItsValueWhenItReachesTheCounter) {
  InventoryManager& carrier = Carrier(1);
  carrier.GetTransform().SetPosition({10, 0, 0});
  app.RunFor(0.12);
  ASSERT_EQ(FindAll<MovableResource>().size(), 1u);
  // Copied now, because the icon moves on and is gone by the time the distance is checked.
  const Vec3 start = FindAll<MovableResource>()[0]->GetTransform().GetPosition();
  EXPECT_EQ(Saved("Data/Saves/Score"), 0);

  app.RunFor(0.7);
  EXPECT_EQ(Saved("Data/Saves/Score"), 2);
  EXPECT_TRUE(FindAll<MovableResource>().empty());
  EXPECT_EQ(Income(), 0);
  // It set out from the seller, where the box landed, and burst no further than 100 pixels.
  const Vec3 seller = Camera::GetMain()->WorldToScreenPoint({10, 0, 0});
  // Compared in screen pixels with the depth dropped; 101 leaves one pixel over the limit of 100.
  EXPECT_LT(glm::distance(Vec2(start), Vec2(seller)), 101.f);
}

// A coin's jump takes 10 s and no time passes between payments, so none lands during the loop and
// each entry is the total thrown so far. Had the payment of 0 counted, the first coin would have
// come one payment earlier.
TEST_F(Selling, ASpenderThrowsACoinOnEveryThirdPaymentAtRate38) {
  ResourceSpender& bank = app.Get<ResourceSpender>("Bank");
  const auto coins =
      Runtime::Resources::Load<DataAssets::Pools::PickableResourcePoolerSO>("Data/Items/CoinPool");
  const Transform& till = app.Get("Till").GetTransform();
  const auto flying = [] { return FindAll<Pickables::PickableResource>().size(); };

  // Nothing paid counts for nothing.
  bank.Spend(coins, 0, till);
  std::vector<std::size_t> thrown;
  for (int payment = 0; payment < 6; ++payment) {
    bank.Spend(coins, 2, till);
    thrown.push_back(flying());
  }
  EXPECT_EQ(thrown, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2}));
  // Six payments of 2 from a balance of 0: spending may take the variable below zero.
  EXPECT_EQ(Income(), -12);
  EXPECT_EQ(bank.GetRuntimeIntValue(coins), -12);

  app.RunFor(10.5);
  EXPECT_EQ(flying(), 0u);
}

}  // namespace
}  // namespace Testing

#include "StoreContent.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/saving/Saveables.h"
#include "runtime/physics/Collider.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Stackyard;
using Pool = DataAssets::Pools::PickablePoolerSO;

constexpr auto Market = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 10, -10], "components": {"Camera": {}}},
  {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [30, 1, 30]},
                                   "NavMeshSurface": {}}},
  {"name": "Seller", "components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
    "PickableSellerFloatingText": {"_jumpDuration": 0.05, "_jumpHeight": 1, "_sellRate": 4,
      "_pickableToSell": "@Data/Items/BoxPool", "_incomeResource": "@Data/Saves/Income",
      "_textPooler": "@Data/Items/TextPool", "_feedbackShownDuration": 0.3}}}]})";

const ContentFiles Resources{
    {"Data/Saves/Income.asset.json",
     R"({"type": "SaveableRuntimeIntVariable", "_guid": "income"})"},
    {"Templates/Label.template.json", R"({"components": {"WorldText": {}}})"},
    {"Data/Items/TextPool.asset.json",
     R"({"type": "TextPoolerSO", "_behaviour": "@Templates/Label", "_maxSize": 4})"}};

class Selling : public testing::Test {
 protected:
  Selling() : app(StoreSetup(Market, Resources)) {}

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
  static int Income() {
    return Runtime::Resources::Load<DataAssets::SaveableRuntimeIntVariable>("Data/Saves/Income")
        ->GetRuntimeValue();
  }

  TestApp app;
};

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

  InventoryManager& next = Carrier(2);
  next.GetTransform().SetPosition({});
  app.RunFor(1);
  EXPECT_EQ(Income(), 8);
  EXPECT_TRUE(next.isWorkerUnLoaded());
}

}  // namespace
}  // namespace Testing

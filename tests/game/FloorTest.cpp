#include "StoreContent.h"
#include "runtime/canvas/Label.h"
#include "runtime/graphics/MeshRenderer.h"

namespace Testing {
namespace {

using namespace Kovenza::Casaloft::Engine;
using namespace Runtime;

constexpr auto Floor = R"({"objects": [
  {"name": "MainCharacter"},
  {"name": "First", "position": [0, 0, 10]},
  {"name": "Second", "position": [10, 0, 0]},
  {"name": "Tutorial", "components": {"TutorialHandler": {"MainCharacter": "MainCharacter",
      "ArrowMesh": "Arrow", "target": ["First", "Second", "Second"],
      "TutorialConfig": "@Data/Configuration/Tutorial/TutorialConfig"}},
   "children": [{"name": "Arrow", "components": {"MeshRenderer": {}}}]},
  {"components": {"Canvas": {}}, "children": [
    {"name": "Money", "components": {"CanvasRect": {}, "Label": {}, "UIManager": {"MoneyText": "."}}}]}]})";

const ContentFiles Tutorial{{"Data/Configuration/Tutorial/TutorialConfig.asset.json",
                             R"({"type": "TutorialConfig", "id": 8})"}};

class StoreFloor : public testing::Test {
 protected:
  StoreFloor() : app(StoreSetup(Floor, Tutorial)) {}

  int Step() {
    return Resources::Load<TutorialConfig>("Data/Configuration/Tutorial/TutorialConfig")
        ->TutorialIndex.Get();
  }
  bool ArrowShown() { return app.Get<MeshRenderer>("Arrow").IsEnabled(); }
  void Walk(Vec3 position) {
    app.Get("MainCharacter").GetTransform().SetPosition(position);
    app.RunFor(0.1);
  }

  TestApp app;
};

TEST_F(StoreFloor, TheArrowLeadsToEachTargetAndEndsAtTheSecond) {
  EXPECT_TRUE(ArrowShown());
  Walk({0, 0, 6.7f});
  EXPECT_EQ(Step(), 0);
  EXPECT_TRUE(ArrowShown());
  // Exactly at the arrival distance counts.
  Walk({0, 0, 6.8f});
  EXPECT_EQ(Step(), 1);
  EXPECT_TRUE(ArrowShown());
  EXPECT_THAT(app.Get("Tutorial").GetTransform().GetForward(), IsNear({1, 0, 0}));

  Walk({10, 0, 0});
  EXPECT_EQ(Step(), 2);
  app.RunFor(0.5);
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(Step(), 2);
}

TEST_F(StoreFloor, TheHudShowsTheMoneyWithItsSign) {
  EXPECT_EQ(app.Get<Label>("Money").text, "0");
  Purse().TotalMoney.Set(-3);
  EXPECT_EQ(app.Get<Label>("Money").text, "-3");
}

}  // namespace
}  // namespace Testing

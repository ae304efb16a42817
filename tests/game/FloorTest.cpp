/*
 * Plays a small store floor in a headless app: a tutorial arrow that moves from target to target,
 * a money label, and a hinged door that shuts itself. The tests move the character or set shared
 * configuration, let time run, then read the scene back, so a result shows only after frames have
 * passed where a component needs them.
 */
#include "StoreContent.h"
#include "game/store/floor/Door.h"
#include "runtime/canvas/Label.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/physics/HingeJoint.h"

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
  // First stands at z 10, so 6.7 leaves 3.3 to go and the step stays 0, while 6.8 leaves 3.2 and
  // arrives.
  Walk({0, 0, 6.7f});
  EXPECT_EQ(Step(), 0);
  EXPECT_TRUE(ArrowShown());
  // Exactly at the arrival distance counts.
  Walk({0, 0, 6.8f});
  EXPECT_EQ(Step(), 1);
  EXPECT_TRUE(ArrowShown());
  // The heading is taken from the Tutorial object at the origin, not from the character at z 6.8,
  // whose line to Second would slant.
  EXPECT_THAT(app.Get("Tutorial").GetTransform().GetForward(), IsNear({1, 0, 0}));

  Walk({10, 0, 0});
  // Second is listed twice, but standing on it advances the step just once: index 2 ends the
  // guidance.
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

TEST(SwingDoor, SwingsShutAsManyDegreesASecondAsItStandsOpen) {
  TestApp app(StoreSetup(R"({"objects": [{"name": "Door", "components": {
      "BoxCollider": {"center": [0.8, 1, 0], "size": [1.6, 1.8, 0.1]}, "Rigidbody": {"mass": 0.2},
      "HingeJoint": {"motor": {"force": 10}}, "Door": {"hinge": ".", "enabled": false}}}]})"));
  HingeJoint& hinge = app.Get<HingeJoint>("Door");
  // With Door still disabled the motor alone turns the hinge: -60 degrees a second for half a
  // second gives -30.
  hinge.motor.targetVelocity = -60;
  app.RunFor(0.5);
  ASSERT_NEAR(hinge.GetAngle(), -30, 3);

  app.Get("Door").GetComponent<Door>()->SetEnabled(true);
  app.RunFor(1);
  // Shutting slows as it closes: a third of the way is left after a second.
  EXPECT_NEAR(hinge.GetAngle(), -30 / std::numbers::e_v<float>, 3);
  // Closing at a speed equal to the remaining angle is exponential decay: 30/e is about 11 after
  // one second, under 0.1 after six.
  app.RunFor(5);
  EXPECT_NEAR(hinge.GetAngle(), 0, 0.5f);
}

}  // namespace
}  // namespace Testing

/*
 * Drives the player from finger to movement. The joystick turns a drag into a push and sends it
 * through a shared input channel, to which the mover and the animation listen. Some tests use real
 * gestures on the canvas; others put pushes straight into the channel and so leave the joystick
 * out. The fixture records what the channel sends, in order.
 */
#include "StoreContent.h"
#include "game/kit/animation/SimpleAnimPlayer.h"
#include "game/kit/player/ArcadeIdleMover.h"
#include "game/kit/player/InputChannelSO.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Stackyard;
using DataAssets::Channels::InputChannelSO;

// AXIS is a placeholder to be replaced before parsing. Gravity is off and height and rotation are
// frozen, so physics moves the body in the floor plane alone.
constexpr auto Scene = R"({"objects": [
  {"name": "Floor", "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}}},
  {"name": "MainCharacter", "tag": "Player", "position": [0, 0.5, 0], "components": {
    "Rigidbody": {"useGravity": false, "frozenPosition": "Y", "frozenRotation": "All"},
    "BoxCollider": {"size": 1}, "ClipPlayer": {},
    "SimpleAnimPlayer": {"_clipPlayer": ".", "_clips": ["@Animations/Idle", "@Animations/Walking",
        "@Animations/Running", "@Animations/Carrying", "@Animations/CarryRun"]},
    "ArcadeIdleMover": {"_rbd": ".", "_inputChannelSo": "@Data/InputChannel",
                        "_obstacleLayers": ["Default"], "_body": "."},
    "PlayerAnimationManager": {"_inputChannelSO": "@Data/InputChannel", "stackingPoint": "Stack",
                               "dustPs": "Dust"}},
   "children": [{"name": "Stack"}, {"name": "Dust", "components": {"ParticleSystem": {}}}]},
  {"name": "Canvas", "components": {"Canvas": {}}, "children": [
    {"name": "Joystick", "components": {"CanvasRect": {}, "UIJoystick": {"_background": "Base",
        "_inputChannelSO": "@Data/InputChannel", "_maxRange": 50, "_horizontalAxisEnabled": AXIS}},
     "children": [{"name": "Base", "components": {"CanvasRect": {}, "CanvasGroup": {}},
                   "children": [{"name": "Knob", "components": {"CanvasRect": {}}}]}]}]}]})";

// The clips have a length but no tracks: the tests ask for the name of the clip that plays, not
// for a pose.
ContentFiles Parts() {
  ContentFiles files;
  for (const char* clip : {"Idle", "Walking", "Running", "Carrying", "CarryRun"}) {
    files.emplace_back(fmt::format("Animations/{}.asset.json", clip),
                       R"({"type": "AnimationClip", "seconds": 1, "tracks": {}})");
  }
  return files;
}

class Player : public testing::Test {
 protected:
  void Open(bool horizontal = true, std::string_view more = "") {
    std::string scene = Scene;
    scene.replace(scene.find("AXIS"), 4, horizontal ? "true" : "false");
    // The last "]}" closes the list of top-level objects, so the extra text lands at its end and
    // must begin with a comma.
    scene.insert(scene.rfind("]}"), more);
    app.emplace(StoreSetup(scene, Parts()));
    InputChannelSO& channel = Channel();
    // Subscribing comes after the app is built, since the channel is loaded from its content.
    // Values sent earlier are not recorded.
    bag.Add(channel.JoystickUpdate.Subscribe([this](Vec2 value) { values.push_back(value); }));
    bag.Add(channel.PointerDown.Subscribe([this] { signals.push_back("down"); }));
    bag.Add(channel.PointerUp.Subscribe([this] { signals.push_back("up"); }));
    bag.Add(channel.Tap.Subscribe([this] { signals.push_back("tap"); }));
  }
  static InputChannelSO& Channel() { return *Resources::Load<InputChannelSO>("Data/InputChannel"); }
  std::string Clip() {
    return app->Get<SimpleAnimPlayer>("MainCharacter").GetCurrentAnimationName().value_or("");
  }
  ArcadeIdleMover& Mover() { return app->Get<ArcadeIdleMover>("MainCharacter"); }

  std::optional<TestApp> app;
  std::vector<Vec2> values;
  std::vector<std::string> signals;
  // Members are destroyed in reverse order, so the bag ends its subscriptions before the lists
  // they write to and the app are gone.
  SubscriptionBag bag;
};

TEST_F(Player, TheJoystickMeasuresFromWhereTheFingerWentDown) {
  Open();
  const Vec2 centre(200, 300);
  Press(*app, centre);
  // Offsets are divided by the range of 50 and limited to length 1. (30, 0) gives 0.6; (70.71,
  // 70.71) is 100 long and shrinks to 0.707 on both axes; (-20, -40) is under 50 long and passes
  // unclamped.
  for (const auto [offset, value] : {std::pair{Vec2(30, 0), Vec2(0.6f, 0)},
                                     {Vec2(100, 0), Vec2(1, 0)},
                                     {Vec2(70.71f, 70.71f), Vec2(0.707f, 0.707f)},
                                     {Vec2(-20, -40), Vec2(-0.4f, -0.8f)}}) {
    MoveTo(*app, centre + offset);
    EXPECT_THAT(values.back(), IsNear(value)) << offset.x << ", " << offset.y;
  }
  app->RunFor(0.2);
  Release(*app, centre);
  // Letting go sends a zero push, without which the player would run on. This long, dragged press
  // must not count as a tap, unlike the quick one below.
  EXPECT_THAT(values.back(), IsNear({0, 0}));
  EXPECT_THAT(signals, testing::ElementsAre("down", "up"));

  signals.clear();
  Tap(*app, centre);
  EXPECT_THAT(signals, testing::ElementsAre("down", "up", "tap"));
}

TEST_F(Player, ADisabledAxisIsDroppedAfterTheOffsetIsClamped) {
  Open(false);
  Press(*app, {200, 300});
  // The offset (60, 80) is 100 long and is clamped to (30, 40), which is (0.6, 0.8); dropping x
  // leaves 0.8. With x dropped first, 80 would be clamped to a full 1.
  MoveTo(*app, {260, 380});
  EXPECT_THAT(values.back(), IsNear({0, 0.8f}));
}

TEST_F(Player, PlaysTheClipOfItsPushAndItsLoad) {
  Open();
  const auto push = [&](Vec2 value) {
    Channel().OnJoystickUpdated(value);
    return Clip();
  };
  EXPECT_EQ(push({0, 0}), "Idle");
  EXPECT_EQ(push({0.03f, 0.02f}), "Walking");
  EXPECT_EQ(push({0.5f, 0.5f}), "Running");
  // A push along one axis alone keeps the clip.
  EXPECT_EQ(push({1, 0}), "Running");

  // Anything parented to the stacking point counts as load. A loaded player switches from carrying
  // to running between 0.05 and 0.06, and here a push along one axis does change the clip.
  SceneObject::Create("Box")->GetTransform().SetParent(app->Get("Stack").GetTransform());
  EXPECT_EQ(push({0.05f, 0}), "Carrying");
  EXPECT_EQ(push({0.06f, 0}), "CarryRun");
}

TEST_F(Player, RunsAtItsSpeedAndTakesItemsOnlyWhileNearlyStill) {
  Open();
  Configuration<Kovenza::Casaloft::Engine::CharacterConfig>(
      Kovenza::Casaloft::Engine::ConfigPaths::Character)
      .Speed.Set(5);
  // The limit for handling items lies between a push of 0.1 and one of 0.12, whichever axis it is
  // on.
  Channel().OnJoystickUpdated({0.1f, 0});
  EXPECT_TRUE(Mover().IsInteractable());
  Channel().OnJoystickUpdated({0, 0.12f});
  EXPECT_FALSE(Mover().IsInteractable());

  // A push of 2 moves no faster than a push of 1: at speed 5 the player is near z = 5 after a
  // second, not 10. One update is enough, as the last push stays in force.
  Channel().OnJoystickUpdated({0, 2});
  app->RunFor(1);
  EXPECT_THAT(app->Get("MainCharacter").GetTransform().GetPosition(), IsNear({0, 0.5f, 5}, 0.2f));
  EXPECT_THAT(app->Get("MainCharacter").GetTransform().GetForward(), IsNear({0, 0, 1}));
}

// The crate's sides are at x = -1 and 1 and its front is at z = 2.5. Starting at x = 1, half of
// the player's width meets it, and stepping aside gets past; starting at 0, the full width does.
TEST_F(Player, StepsAroundTheCornerOfAnObstacleButNotAlongAWall) {
  // A crate two wide straight ahead: run at its end, the player gets past; at its middle it stops.
  const struct {
    float start;
    bool isPast;
  } cases[] = {{1, true}, {-1, true}, {0, false}};
  for (const auto [start, isPast] : cases) {
    SCOPED_TRACE(start);
    Open(true, R"(, {"name": "Crate", "position": [0, 0.5, 3],
                     "components": {"BoxCollider": {"size": [2, 1, 1]}}})");
    Transform& player = app->Get("MainCharacter").GetTransform();
    player.SetPosition({start, 0.5f, 0});
    Channel().OnJoystickUpdated({0, 1});
    app->RunFor(2);
    const Vec3 position = player.GetPosition();
    if (isPast) {
      // The crate ends at 3.5 and the player reaches half a unit back, so beyond 4 it is wholly
      // clear.
      EXPECT_GT(position.z, 4);
    } else {
      // The player's front face touches the crate at 2.5, which puts its centre at 2; x must stay
      // 0, so there is no sliding along the wall.
      EXPECT_THAT(position, IsNear({0, 0.5f, 2}, 0.05f));
    }
    app.reset();
  }
}

}  // namespace
}  // namespace Testing

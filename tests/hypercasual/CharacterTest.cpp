/*
 * Tests the parts that move and watch characters: the joystick-driven runner, the steering cart,
 * rotation by dragging, followers and the wedge sensor. Scenes are written as JSON strings and
 * handed to a stage that adds a joystick, and the tests then press, drag and step frames. Expected
 * values are mostly worked out per frame or per second from the speeds in those strings. Changing
 * a speed, an offset or a canvas size there therefore changes the numbers in the tables.
 */
#include "hypercasual/HyperCasualModule.h"
#include "hypercasual/character/KhcCharacterController.h"
#include "hypercasual/helpers/KhcClampedObjectRotationWithTouchAndMouse.h"
#include "hypercasual/helpers/KhcFollowers.h"
#include "hypercasual/helpers/KhcSteerController.h"
#include "hypercasual/sensors/WedgeSensor.h"
#include "runtime/animation/Animator.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/LineRenderer.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/physics/Collider.h"
#include "support/Gestures.h"

namespace {

using namespace Kovenza::HyperCasual::Engine::Character;
using namespace Kovenza::HyperCasual::Engine::Helpers;
using namespace Runtime;
using namespace Testing;
using Kovenza::HyperCasual::Engine::KhcSteerMode;
using Kovenza::Hypercasual::Engine::Sensors::WedgeSensor;
using testing::ElementsAre;

// Half the joystick's size of 200, so a stick value of 1 is a push to its rim.
constexpr float StickRadiusPixels = 100;

/// A scene of `objects` and a joystick.
struct Stage : TestApp {
  // The objects follow a comma in the JSON list, so the string must hold at least one object.
  // Several go in one string, separated by commas.
  explicit Stage(const std::string& objects)
      : TestApp({.registerTypes = Kovenza::RegisterHyperCasual,
                 .files = {{"Stage.scene.json", R"({"objects": [
                     {"components": {"Canvas": {}}, "children": [{"name": "Stick",
                       "components": {"CanvasRect": {"size": 200}, "Joystick": {}}}]},)" +
                                                    objects + "]}"}}}) {}

  // The finger stays down after this, so the stick keeps its value in the frames that follow.
  void PushStick(Vec2 value) {
    Press(*this, GetScreenCenter(Get("Stick")) + value * StickRadiusPixels);
  }
  // Looks up the transform of an existing object and creates nothing.
  Transform& Place(std::string_view name) { return Get(name).GetTransform(); }
};

// The empty settings leave the defaults, which the tests see as 7 units and 100 degrees per
// second. The speed parameter is renamed to "Pace" so that a test can tell the configured name is
// used.
constexpr auto Runner = R"({"name": "Runner", "components": {
    "KhcCharacterController": {}, "KhcCharacterInputController": {},
    "KhcContinuousCharacterMovementController": {"Settings": {}}}, "children": [
  {"name": "Body", "components": {"Animator": {}, "KhcCharacterAnimationController": {
    "ParameterSettings": {"moveSpeedName": "Pace"}}}}]})";

// Horizontal steering runs at full speed whatever the stick's y and turns by its x. AllDirections
// scales the speed by y as well, so a stick of (0.5, 0.5) gives 3.5 units and 50 degrees per
// second, and a negative y runs backwards. Vertical neither runs nor turns here.
TEST(CharacterRig, RunsAndTurnsByTheJoystickAndTheSteerMode) {
  const struct {
    KhcSteerMode mode;
    Vec2 stick;
    float speed, turnDegreesPerSecond;
  } cases[] = {{KhcSteerMode::Horizontal, {0, -1}, 7, 0},
               {KhcSteerMode::Horizontal, {1, 0}, 7, 100},
               {KhcSteerMode::AllDirections, {0, -1}, -7, 0},
               {KhcSteerMode::AllDirections, {0.5f, 0.5f}, 3.5f, 50},
               {KhcSteerMode::Vertical, {0.5f, 0.5f}, 0, 0}};
  for (const auto& [mode, stick, speed, turn] : cases) {
    Stage stage(Runner);
    stage.Get<IKhcCharacterController>("Runner").GetMovementController()->GetSettings()->SteerMode =
        mode;
    stage.PushStick(stick);
    Transform& runner = stage.Place("Runner");
    // The pose is set right before the one measured step, so dividing by the frame time gives
    // plain rates. At 90 degrees the runner faces +x, and forward speed appears in x.
    runner.SetPosition({});
    runner.SetEulerAngles({0, 90, 0});
    stage.Step();
    EXPECT_THAT(runner.GetPosition() / FrameSeconds, IsNear({speed, 0, 0}));
    EXPECT_NEAR((runner.GetEulerAngles().y - 90) / FrameSeconds, turn, 0.01f);
  }
}

TEST(CharacterRig, RunsOnAfterAJumpButNotAfterDeath) {
  Stage stage(Runner);
  const auto animation = stage.Get<IKhcCharacterController>("Runner").GetAnimationController();
  const Animator& animator = stage.Get<Animator>("Body");
  const auto pace = [&] { return animator.GetFloat(Animator::Hash("Pace")); };

  animation->PlayJumpAnimation();
  EXPECT_TRUE(animator.IsTriggerSet(Animator::Hash("Jump")));
  // The jump drops the pace to 0 at once, and the next frame brings it back.
  EXPECT_EQ(pace(), 0);
  stage.Step();
  EXPECT_EQ(pace(), 2.5f);

  animation->PlayDeathForwardAnimation();
  EXPECT_TRUE(animator.IsTriggerSet(Animator::Hash("DeathForward")));
  // Taken after the death call, so any movement in the five following frames would show.
  const Vec3 grave = stage.Place("Runner").GetPosition();
  stage.Step(5);
  EXPECT_EQ(pace(), 0);
  EXPECT_EQ(stage.Place("Runner").GetPosition(), grave);
}

// In a frame of 1/60 s a speed of 60 gives 1 unit and a turn rate of 5400 gives 90 degrees.
constexpr auto Cart = R"({"name": "Cart", "rotation": [0, 90, 0], "components": {
    "KhcJoystickSteerController": {"CurrentSpeed": 60, "RotateSpeed": 5400}}})";

TEST(Steering, MovesOneFrameByModeAndRotatability) {
  // The cart faces +x, covers a unit in a frame and can turn a right angle in one.
  const struct {
    KhcSteerMode mode;
    bool isRotatable;
    Vec2 stick;
    Vec3 position, forward;
  } cases[] = {{KhcSteerMode::Horizontal, true, {1, 0}, {0, 0, -1}, {0, 0, -1}},
               {KhcSteerMode::Horizontal, false, {1, 0}, {1, 0, -1}, {1, 0, 0}},
               {KhcSteerMode::AllDirections, true, {0, 1}, {0, 0, 1}, {0, 0, 1}},
               {KhcSteerMode::AllDirections, true, {0, 0}, {0, 0, 0}, {1, 0, 0}},
               {KhcSteerMode::AllDirections, false, {-1, 0}, {-1, 0, 0}, {1, 0, 0}},
               {KhcSteerMode::Vertical, true, {0, 1}, {0, 0, 0}, {1, 0, 0}}};
  // A rotatable cart turns first and then moves along its new heading: a stick to the right turns
  // it from +x to -z and takes it to (0, 0, -1). If it may not turn, it keeps facing +x, and
  // Horizontal adds the sideways unit to the forward one, giving (1, 0, -1). AllDirections with a
  // centred stick leaves both position and heading alone.
  for (const auto& [mode, isRotatable, stick, position, forward] : cases) {
    Stage stage(Cart);
    auto& cart = stage.Get<KhcJoystickSteerController>("Cart");
    cart.SteerMode = mode;
    cart.IsRotatable = isRotatable;
    stage.PushStick(stick);
    cart.Steer();
    EXPECT_THAT(cart.GetTransform().GetPosition(), IsNear(position));
    EXPECT_THAT(cart.GetTransform().GetForward(), IsNear(forward));
  }
}

TEST(Steering, PrefersADraggedFingerToTheGivenValue) {
  Stage stage(Cart);
  // The lookup by base type finds the joystick controller that the cart really carries.
  auto& cart = stage.Get<KhcSteerController>("Cart");
  cart.SteerMode = KhcSteerMode::Horizontal;
  // The finger goes 80 pixels to the left while the value passed in asks for the right. Ending up
  // at +z, a left turn from +x, shows that the finger wins.
  Press(stage, {100, 20});
  MoveTo(stage, {20, 20});
  cart.Steer(1, 0);
  EXPECT_THAT(cart.GetTransform().GetForward(), IsNear(Axis::Forward));
}

TEST(DragRotation, FollowsTheFingerUpToItsLimits) {
  Stage stage(R"({"name": "Prize", "components": {"KhcClampedObjectRotationWithTouchAndMouse":
      {"minX": -20, "maxX": 20, "minY": -30, "maxY": 30}}})");
  const struct {
    Vec2 drag;
    Vec3 angles;
  } cases[] = {{{120, 60}, {355, 10, 0}}, {{400, 400}, {340, 30, 0}}, {{-900, -900}, {20, 330, 0}}};
  // Twelve pixels make one degree, so a drag of (120, 60) turns 10 degrees about y and -5 about x,
  // read back as 355. The larger drags run into the limits: -20 reads as 340 and -30 as 330.
  for (const auto& [drag, angles] : cases) {
    Drag(stage, {10, 10}, Vec2(10) + drag, 30);
    EXPECT_THAT(stage.Place("Prize").GetEulerAngles(), IsNear(angles, 0.01f));
  }
}

TEST(Followers, KeepUpWithAMovingTargetUntilItIsGone) {
  // Runner comes without a trailing comma, so the added objects begin with one.
  Stage stage(std::string(Runner) + R"(,
    {"name": "Eye", "components": {"Camera": {},
      "KhcSmoothCameraFollow": {"Target": "Runner", "FollowOffset": [0, 2, -10]}}},
    {"name": "Leash", "components": {"LineRenderer": {},
      "KhcLineRendererSetter": {"startPoint": ".", "targetPoint": "Runner"}}},
    {"name": "Tag", "components": {"KhcTargetFollower": {"target": "Runner", "offset": [0, 2, 0]}}})");
  const auto lag = [&] {
    return stage.Place("Runner").GetPosition() - stage.Place("Eye").GetPosition();
  };
  stage.Step(10);
  // The lag is the runner's position minus the camera's, and so the follow offset with its sign
  // reversed.
  EXPECT_THAT(lag(), IsNear({0, -2, 10}));
  // The camera looks along z from 2 units above the runner, and the tag's offset is also 2 up. The
  // followed point therefore falls in the middle of the screen, at (270, 480).
  EXPECT_THAT(Vec2(stage.Place("Tag").GetPosition()), IsNear(Vec2(270, 480), 0.1f));
  const LineRenderer& leash = stage.Get<LineRenderer>("Leash");
  EXPECT_THAT(leash.points, ElementsAre(Vec3(), stage.Place("Runner").GetPosition()));

  stage.Get<KhcSmoothCameraFollow>("Eye").SmoothFollow = true;
  stage.RunFor(5);
  // Smoothing leaves the camera half a second behind. At 7 units per second that adds 3.5 to the
  // offset of 10, and five seconds are enough for the lag to settle.
  EXPECT_NEAR(lag().z, 10 + 7 * 0.5f, 0.2f);

  DestroyImmediately(stage.Get("Tag"));
  DestroyImmediately(stage.Get("Runner"));
  stage.Step();
  // Without a target the line is emptied, but the setter stays usable and draws again once it is
  // given a new one.
  EXPECT_EQ(leash.GetPointCount(), 0);
  stage.Get<KhcLineRendererSetter>("Leash").SetTarget(stage.Place("Eye"));
  stage.Step();
  EXPECT_EQ(leash.GetPointCount(), 2);
}

/// A guard on a raised floor who looks along z for things on the water layer.
class Sensor : public testing::Test {
 protected:
  static constexpr Vec3 Post{0, 5, 0};
  // Has to be the number of the layer that scanLayers calls "Water".
  static constexpr int Water = 4;

  // The offset counts from the guard's post, not from the world's origin.
  SceneObject& AddTarget(Vec3 offset) {
    SceneObject& target = stage.Add<SphereCollider>("Target")->GetSceneObject();
    target.SetLayer(Water);
    target.GetTransform().SetPosition(Post + offset);
    return target;
  }
  // At 10 scans a second, 0.2 s lets the sensor scan again, so the count reflects what was moved
  // just before.
  std::size_t Look() {
    stage.RunFor(0.2);
    return sensor.GetObjects().size();
  }

  Stage stage{R"({"name": "Guard", "position": [0, 5, 0], "components": {"MeshRenderer": {},
      "WedgeSensor": {"scanLayers": ["Water"], "occlusionLayers": ["Default"],
                      "scanFrequency": 10}}})"};
  // A reference into the stage, which is why the stage is declared first.
  WedgeSensor& sensor = stage.Get<WedgeSensor>("Guard");
};

TEST_F(Sensor, SeesWithinItsReachAndAngle) {
  const auto bearing = [](float degrees) { return AngleAxis(degrees, Axis::Up) * Vec3(0, 0, 5); };
  const std::pair<Vec3, bool> cases[] = {{{0, 0, 10}, true},    {{0, 0, 10.1f}, false},
                                         {bearing(29), true},   {bearing(31), false},
                                         {bearing(-31), false}, {{0, 3, 0}, true}};
  Transform& target = AddTarget({}).GetTransform();
  // The reach of 10 is inclusive and goes by the target's position, not by the edge of its
  // collider. The view opens 30 degrees to each side, so 29 is inside and 31 outside. A target
  // straight overhead has no bearing and counts as seen.
  for (const auto& [offset, isSeen] : cases) {
    target.SetPosition(Post + offset);
    EXPECT_EQ(Look(), isSeen) << testing::PrintToString(offset);
  }
}

TEST_F(Sensor, IsBlockedByWhatStandsAtEyeLevel) {
  AddTarget({0, 0, 6});
  Transform& wall = stage.Add<BoxCollider>("Wall")->GetTransform();
  wall.SetPosition(Post + Vec3(0, 0.1f, 5));
  EXPECT_EQ(Look(), 0);
  // The two heights differ by only 0.2. With a box one unit high the top moves from 0.6 to 0.4
  // above the post, to either side of a line of sight at 0.5.
  wall.SetPosition(Post + Vec3(0, -0.1f, 5));
  EXPECT_EQ(Look(), 1);
}

TEST_F(Sensor, ReportsAtItsFrequencyUpToItsCapacity) {
  for (int i = 0; i < WedgeSensor::MaxColliders + 5; ++i) AddTarget({0, 0, 5});
  int detections = 0;
  sensor.OnObjectDetected.Subscribe([&] { ++detections; });
  // Ten scans fit into 1.05 s, and the extra 0.05 keeps the tenth clear of rounding. Each one
  // reports at most MaxColliders, although five more targets are in view.
  stage.RunFor(1.05);
  EXPECT_EQ(detections, 10 * WedgeSensor::MaxColliders);

  std::array<Ref<SceneObject>, 2> buffer;
  // A layer without finds and an unknown layer name both give 0. For "Water" the filter stops at
  // the buffer's two places and keeps the sensor's order.
  EXPECT_EQ(sensor.Filter(buffer, "UI"), 0);
  EXPECT_EQ(sensor.Filter(buffer, "Nowhere"), 0);
  EXPECT_EQ(sensor.Filter(buffer, "Water"), 2);
  EXPECT_EQ(buffer[1], sensor.GetObjects()[1]);
}

TEST_F(Sensor, ShowsAWedgeThatFacesOutward) {
  const Mesh& mesh = *stage.Get<MeshRenderer>("Guard").mesh;
  // Half the width is 10 * sin(30°) = 5, which follows from the reach and the angle.
  EXPECT_THAT(mesh.GetBounds().min, IsNear({-5, 0, 0}));
  EXPECT_THAT(mesh.GetBounds().max, IsNear({5, 1, 10}));
  const Geometry& wedge = mesh.GetGeometry();
  ASSERT_EQ(wedge.vertices.size(), 132);
  for (const int i : wedge.triangles) {
    // (0, 0.5, 5) lies inside the wedge, at half its height and half its reach. As the wedge is
    // convex, an outward normal has a positive product with the way from there to its own vertex.
    EXPECT_GT(glm::dot(wedge.normals[i], wedge.vertices[i] - Vec3(0, 0.5f, 5)), 0) << i;
  }
}

}  // namespace

/*
 * Checks which virtual camera the real one follows, by giving each virtual camera its own x
 * position and reading the x of the main camera once it has settled. The manager is driven by
 * index, type, scene object and key press, and it remembers the camera it left so that it can go
 * back. Shaking is tested on the one camera that carries noise.
 */
#include "gameplay/GameplayModule.h"
#include "gameplay/camera/KovCamRigCamera.h"
#include "gameplay/camera/KovCameraManager.h"
#include "runtime/graphics/VirtualCamera.h"
#include "support/Gestures.h"

namespace {

using namespace Kovenza::Engine::Rendering;
using namespace Runtime;
using namespace Testing;

// Indices follow the scene order: A is 0, B is 1 and C is 2. B and C tie at priority 9, so B wins
// by coming first. D is inactive and joins later.
constexpr const char* Studio = R"({"objects": [
  {"name": "Main", "tag": "MainCamera", "components": {"Camera": {}}},
  {"components": {"KovCameraManager": {}, "KovDebugCameraSwitcher": {"cameraMaps": [
    {"keyCode": "Digit1", "camera": "A"}, {"keyCode": "Digit1", "camera": "C"}]}}},
  {"name": "A", "position": [1, 0, 0], "components": {
    "VirtualCamera": {"priority": 5}, "CameraNoise": {}, "KovCamRigVibrationCamera": {}}},
  {"name": "B", "position": [2, 0, 0], "components": {
    "VirtualCamera": {"priority": 9}, "KovCamRigCamera": {}}},
  {"name": "C", "position": [3, 0, 0], "components": {
    "VirtualCamera": {"priority": 9}, "KovCamRigCamera": {}}},
  {"name": "Rig", "active": false, "children": [{"name": "D", "position": [4, 0, 0], "components": {
    "VirtualCamera": {"priority": 0}, "KovCamRigCamera": {}}}]}]})";

class Cameras : public testing::Test {
 protected:
  Vec3 View() { return app.Get("Main").GetTransform().GetPosition(); }
  /// Where the real camera ends up.
  float SettledX() {
    app.RunFor(1);
    return View().x;
  }

  TestApp app{
      {.registerTypes = Kovenza::RegisterGameplay, .files = {{"Studio.scene.json", Studio}}}};
  // Initialised after app, because the instance exists once the scene is loaded.
  KovCameraManager& manager = *KovCameraManager::GetInstance();
};

TEST_F(Cameras, StartWithTheFirstOfTheHighestPriorityAndSwitchTheRealOne) {
  // With no earlier camera, and with indices outside 0 to 2, nothing changes and B stays.
  manager.ReturnToPreviousCamera();
  manager.SetCamera(-1);
  manager.SetCamera(3);
  EXPECT_FLOAT_EQ(SettledX(), 2);

  manager.SetCamera(2);
  EXPECT_FLOAT_EQ(SettledX(), 3);
  // Going back also records the camera being left, so two returns in a row lead from C to B and to
  // C again.
  manager.ReturnToPreviousCamera();
  EXPECT_FLOAT_EQ(SettledX(), 2);
  manager.ReturnToPreviousCamera();
  EXPECT_FLOAT_EQ(SettledX(), 3);

  // The key is mapped to both A and C, and the first entry wins.
  PressKey(app, Key::Digit1);
  EXPECT_FLOAT_EQ(SettledX(), 1);
  manager.SetCamera<KovCamRigCamera>();
  EXPECT_FLOAT_EQ(SettledX(), 2);
  EXPECT_THROW(manager.SetCamera<KovCameraBase>(), ArgumentError);
  EXPECT_THROW(manager.SetCamera<Transform>(), ArgumentError);
}

TEST_F(Cameras, ThatAppearLaterAreRegisteredOnceAndDestroyedOnesAreHarmless) {
  app.Get("Rig").SetActive(true);
  manager.SetCamera(app.Get("Rig"));
  manager.SetCamera(0);
  manager.SetCamera(app.Get("Rig"));
  EXPECT_FLOAT_EQ(SettledX(), 4);
  EXPECT_EQ(manager.GetCameras().size(), 4u);

  DestroyImmediately(app.Get("Rig"));
  EXPECT_FALSE(manager.GetShake());
  // The camera left here is the destroyed D, so the return has nowhere to go and C stays active.
  manager.SetCamera(2);
  manager.ReturnToPreviousCamera();
  EXPECT_FLOAT_EQ(SettledX(), 3);
  EXPECT_TRUE(manager.GetActiveCamera()->IsActive());
}

TEST_F(Cameras, ShakeTheRealOneForAsLongAsTheLatestShakeSays) {
  // B is active and cannot shake, which is an error, whereas a destroyed active camera gives null.
  EXPECT_THROW(manager.GetShake(), Error);
  manager.SetCamera(0);
  app.RunFor(1);
  const Vec3 rest = View();
  const auto shakesWithin = [&](double seconds) {
    return app.RunUntil([&] { return distance(View(), rest) > 0.02f; }, seconds);
  };

  manager.GetShake()->Shake(2, 3, 0.5f);
  app.RunFor(0.4);
  // The second shake starts at 0.4 s and lasts until 0.9 s. Movement after 0.6 s therefore belongs
  // to it, as the first ended at 0.5 s. The last check begins at 0.95 s or later, when all must be
  // still.
  manager.GetShake()->Shake(2, 3, 0.5f);
  app.RunFor(0.2);
  EXPECT_TRUE(shakesWithin(0.2));
  app.RunFor(0.35);
  EXPECT_FALSE(shakesWithin(0.5));
}

}  // namespace

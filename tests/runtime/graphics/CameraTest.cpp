/*
 * Places cameras in a test app and checks where points land on the screen, which camera counts as
 * the main one, and how virtual cameras move the real view. A virtual camera acts on the view only
 * while the app steps, so each change of priority or noise is followed by steps before the
 * position is read.
 */
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/VirtualCamera.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

TEST(Camera, MapsBetweenTheWorldAndTheScreen) {
  TestApp app;
  const auto camera = app.Add<Camera>();
  camera->fieldOfView = 90;
  camera->GetTransform().SetPosition({0, 10, 0});
  camera->GetTransform().SetEulerAngles({90, 0, 0});

  // The values fit a screen of 540 by 960. At a distance of 10 a field of 90 degrees shows 10
  // units above the centre, so a unit is 480 / 10 = 48 pixels: x = 270 + 48 and y = 480 + 5 * 48.
  EXPECT_THAT(camera->WorldToScreenPoint({1, 0, 5}), IsNear(Vec3(318, 720, 10), 0.01f));
  EXPECT_LT(camera->WorldToScreenPoint({0, 20, 0}).z, 0);
  const Ray ray = camera->ScreenPointToRay({318, 720});
  // The ray is followed to the height y = 0, where it has to meet the point that was projected
  // above.
  EXPECT_THAT(ray.GetPoint(-ray.origin.y / ray.direction.y), IsNear(Vec3(1, 0, 5)));
}

TEST(Camera, TheMainOneIsTaggedOrElseTheFirstEnabled) {
  TestApp app;
  const auto first = app.Add<Camera>(), tagged = app.Add<Camera>();
  tagged->GetSceneObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::GetMain(), tagged);
  DestroyImmediately(tagged);
  EXPECT_EQ(Camera::GetMain(), first);
  first->SetEnabled(false);
  EXPECT_FALSE(Camera::GetMain());
}

TEST(VirtualCamera, TheHighestPriorityTakesOverWithABlend) {
  TestApp app;
  const Transform& view = app.Add<Camera>()->GetTransform();
  const auto left = app.Add<VirtualCamera>(), right = app.Add<VirtualCamera>();
  left->GetTransform().SetPosition({-4, 0, 0});
  right->follow = SceneObject::Create("Target")->GetTransform();
  right->followOffset = {4, 0, 0};
  right->blendSeconds = 1;
  app.Step();
  EXPECT_EQ(view.GetPosition().x, -4);

  ++right->priority;
  app.Step(30);
  EXPECT_NEAR(view.GetPosition().x, 0, 0.1f);
  // A tie must not hand the view back: the right camera keeps it and its blend runs on to the end.
  left->priority = right->priority;
  app.Step(31);
  EXPECT_EQ(view.GetPosition().x, 4);

  Destroy(right);
  app.RunFor(1);
  EXPECT_EQ(view.GetPosition().x, -4);
}

TEST(VirtualCamera, NoiseShakesTheViewByItsGainAndLeavesNoTrace) {
  TestApp app;
  const Transform& view = app.Add<Camera>()->GetTransform();
  const auto noise = app.Add<VirtualCamera>()->GetSceneObject().AddComponent<CameraNoise>();
  noise->amplitudeGain = 2;
  noise->frequencyGain = 1;
  float least = 0, most = 0;
  for (int frame = 0; frame < 120; ++frame) {
    app.Step();
    least = std::min(least, view.GetPosition().x);
    most = std::max(most, view.GetPosition().x);
  }
  EXPECT_GT(most - least, noise->distance);
  // With a gain of 2 the view may swing by twice the distance to either side, which makes a range
  // of 4 distances.
  EXPECT_LE(most - least, 4 * noise->distance);

  noise->amplitudeGain = 0;
  app.Step();
  // Exact equality shows that the shake is not added up from frame to frame.
  EXPECT_EQ(view.GetPosition(), Vec3());
}

}  // namespace
}  // namespace Testing

/*
 * Runs the timing, input, effect and gizmo helpers inside a test application whose frames advance
 * only when the test asks. Most cases set up a helper, let an exact amount of time or number of
 * frames pass, and then compare what has happened so far. The time scale is set to 0 where a case
 * must tell game time from real time.
 */
#include "foundation/effects/KovEffects.h"
#include "foundation/effects/KovPunchScale.h"
#include "foundation/gizmos/KovGizmosDrawers.h"
#include "foundation/utils/KovAsyncTaskUtil.h"
#include "foundation/utils/KovInputUtil.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/GizmoList.h"
#include "runtime/physics/Collider.h"
#include "support/Gestures.h"

namespace {

using namespace Kovenza::AsyncTask::Engine::Utils::KovAsyncTaskUtil;
using namespace Kovenza::Engine::Effects;
using namespace Kovenza::Engine::Gizmos;
using namespace Kovenza::Engine::Utils::KovInputUtil;
using namespace Runtime;
using namespace Testing;
using Kovenza::Tween::Engine::Extensions::KovTransformExt::DoPunchScale;

// A negative delay runs the action at once and returns true; false means that it was put off. The
// second spent at scale 0 does not count, so the action is still waiting after 0.45 and has run
// after 0.55.
TEST(DeferredExecution, DelaysOnGameTime) {
  TestApp app;
  int runs = 0;
  const auto run = [&] { ++runs; };
  EXPECT_TRUE(ExecuteOrDelay(nullptr, run, -1));
  EXPECT_FALSE(ExecuteOrDelay(nullptr, run, std::chrono::milliseconds(500)));

  Time::SetScale(0);
  app.RunFor(1);
  Time::SetScale(1);
  app.RunFor(0.45);
  EXPECT_EQ(runs, 1);
  app.RunFor(0.1);
  EXPECT_EQ(runs, 2);
}

// The first question is asked within the call itself, and two frames bring the count to 3. It must
// stay there, as polling ends once the action has run.
TEST(DeferredExecution, AsksOnceAFrameUntilTheConditionHolds) {
  TestApp app;
  int asked = 0;
  int runs = 0;
  EXPECT_FALSE(ExecuteOrWaitUntil(nullptr, [&] { return ++asked == 3; }, [&] { ++runs; }));
  EXPECT_EQ(asked, 1);
  app.Step(2);
  EXPECT_EQ(runs, 1);
  app.Step(2);
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(ExecuteOrWaitUntil(nullptr, [] { return true; }, [&] { ++runs; }));
  EXPECT_EQ(runs, 2);
}

TEST(DeferredExecution, EndsSilentlyWhenCancelled) {
  TestApp app;
  std::stop_source source;
  const auto fail = [] { ADD_FAILURE(); };
  ExecuteOrDelay(nullptr, fail, 0.1f, FramePhase::Update, source.get_token());
  // This condition becomes true through the cancellation itself, so the action would run if the
  // condition were asked before the token.
  ExecuteOrWaitUntil(
      nullptr, [&] { return source.stop_requested(); }, fail, FramePhase::Update,
      source.get_token());
  source.request_stop();
  app.RunFor(0.2);
}

// An inactive owner does not hold its action back, but a destroyed one takes its action along. The
// callbacks of the destroyed object read that same object, so they must not be called any more.
TEST(DeferredExecution, GoesOnWhileItsOwnerIsInactiveAndEndsWithIt) {
  TestApp app;
  const Ref<SceneObject> sleeper = SceneObject::Create("Sleeper");
  const Ref<SceneObject> gone = SceneObject::Create("Gone");
  std::vector<std::string> runs;
  ExecuteOrDelay(sleeper.Get(), [&] { runs.emplace_back(sleeper->GetName()); }, 0.5f);
  ExecuteOrDelay(gone.Get(), [&] { runs.emplace_back(gone->GetName()); }, 0.5f);
  ExecuteOrWaitUntil(gone.Get(), [&] { return gone->GetName().empty(); }, [] { ADD_FAILURE(); });
  sleeper->SetActive(false);
  DestroyImmediately(gone);
  app.RunFor(1);
  EXPECT_THAT(runs, testing::ElementsAre("Sleeper"));
}

// A drag of (3, -4) is 5 long and 20 counts as full, so both axes read 0.25, each with its own
// sign. A length of 50 is capped at 1, and an axis without movement stays 0.
TEST(TouchAxis, TakesItsSizeFromTheWholeDragAndItsSignFromTheAxis) {
  TestApp app;
  EXPECT_EQ(GetCrossPlatformHorizontalAxis(), 0);
  const struct {
    Vec2 drag, axes;
  } cases[] = {{{3, -4}, {0.25f, -0.25f}}, {{-30, 40}, {-1, 1}}, {{0, 10}, {0, 0.5f}}};
  Vec2 finger{200, 200};
  Press(app, finger);
  for (const auto& [drag, axes] : cases) {
    // The finger's position adds up over the cases, but the axes reflect only the latest move.
    MoveTo(app, finger += drag);
    EXPECT_THAT(Vec2(GetCrossPlatformHorizontalAxis(), GetCrossPlatformVerticalAxis()),
                IsNear(axes));
  }
}

TEST(PunchScale, PulsesByAShareOfTheScaleAndEndsWhereItBegan) {
  TestApp app;
  Transform& button = SceneObject::Create("Button")->GetTransform();
  button.SetLocalScale(Vec3(2));
  std::optional<Vec3> finalScale;
  DoPunchScale(button, [&] { finalScale = button.GetLocalScale(); });

  float largest = 0;
  // The condition runs on each frame, so it also serves to record the largest scale on the way.
  // The peak of 2.2 is a tenth above the starting scale of 2.
  ASSERT_TRUE(app.RunUntil(
      [&] {
        largest = std::max(largest, button.GetLocalScale().x);
        return finalScale.has_value();
      },
      0.3));
  EXPECT_NEAR(largest, 2.2f, 0.02f);
  EXPECT_EQ(finalScale, Vec3(2));
}

TEST(BounceEffect, HopsWithoutCreepingAndLandsWhenDisabled) {
  TestApp app;
  const auto bounce = app.Add<KovBounceEffect>();
  const auto height = [&] { return bounce->GetTransform().GetPosition().y; };
  app.RunFor(0.25);
  EXPECT_NEAR(height(), 1, 0.02f);

  bounce->BounceTime = 0.31f;  // Not a whole number of frames.
  // The bounce is restarted after the change, so the time that follows is counted from the ground
  // with the new duration.
  bounce->StopBounce();
  bounce->StartBounce();
  // 31 seconds are 100 hops of 0.31, and 0.155 is half of another, which is its top. If each hop
  // lost the part of a frame left over at its end, the error would add up and the height would be
  // off.
  app.RunFor(31 + 0.155);
  EXPECT_NEAR(height(), 1, 0.1f);
  bounce->SetEnabled(false);
  app.RunFor(0.4);
  EXPECT_NEAR(height(), 0, 1e-4f);
}

// Half a second leads from opaque to clear and another half back, even at scale 0. Stopping leaves
// the alpha where it is, while disabling sets it to exactly 1, so a group is not left invisible.
TEST(FadeEffect, PulsesOnRealTimeAndLeavesTheGroupOpaque) {
  TestApp app;
  Time::SetScale(0);
  const auto group = app.Add<CanvasGroup>();
  const auto fade = group->GetSceneObject().AddComponent<KovContinuousCanvasGroupFadeInOutEffect>();
  for (const float alpha : {0, 1, 0}) {
    app.RunFor(0.5);
    EXPECT_NEAR(group->GetAlpha(), alpha, 0.07f);
  }
  fade->StopEffect();
  app.RunFor(0.5);
  EXPECT_LT(group->GetAlpha(), 0.07f);
  fade->RestartEffect();
  app.RunFor(0.25);
  EXPECT_NEAR(group->GetAlpha(), 0.25f, 0.05f);
  fade->SetEnabled(false);
  app.Step(5);
  EXPECT_EQ(group->GetAlpha(), 1);
}

TEST(GizmoDrawers, DrawInOnePassOnlyAndWhenSwitchedOn) {
  TestApp app;
  const auto marker = app.Add<KovBoxColliderBoundsCenterGizmos>();
  marker->GetTransform().SetPosition({10, 0, 0});
  const auto sphere = marker->GetSceneObject().AddComponent<KovSphereGizmosDrawer>();
  // Clears the list first, so the result holds the lines of one drawing only. It is returned as a
  // copy, which a later call does not change.
  const auto draw = [&] {
    GizmoList::Current().lines.clear();
    app.GetApplication().DrawGizmos();
    return GizmoList::Current().lines;
  };
  EXPECT_THAT(draw(), testing::IsEmpty());
  EXPECT_EQ(sphere->Center, Vec3());

  marker->BoxCollider = marker->GetSceneObject().AddComponent<BoxCollider>();
  marker->BoxCollider->SetCenter({0, 0, 2});
  // One line for either setting shows that the marker draws in one of the two passes and not in
  // both. The line ends above the collider's centre in world space, (10, 0, 0) + (0, 0, 2), at a
  // height of 1000.
  for (const bool whenSelected : {true, false}) {
    marker->IsDrawGizmosWhenSelected = whenSelected;
    ASSERT_EQ(draw().size(), 1);
    EXPECT_THAT(draw().front().to, IsNear({10, 1000, 2}));
  }
  marker->IsDrawGizmos = false;
  EXPECT_THAT(draw(), testing::IsEmpty());

  sphere->Radius = 3;
  EXPECT_NEAR(glm::distance(draw().at(0).from, sphere->Center), 3, 1e-4f);
}

}  // namespace

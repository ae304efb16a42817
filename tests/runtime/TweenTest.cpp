/*
 * Checks easing curves, single tweens and sequences by stepping an app and comparing the transform
 * with values worked out by hand. Sixty steps make one second, so `Step(30)` brings a tween of one
 * second to its middle. Tests that need a finished tween step a little past its end, because sums
 * of sixtieths may fall just short. The fixture gives each test its own app and one target object.
 */
#include "runtime/core/Time.h"
#include "runtime/tween/Tweens.h"
#include "support/TestApp.h"

namespace Runtime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

class TweenTest : public testing::Test {
 protected:
  // Linear, so positions are easy to work out: x is 5 after 30 steps.
  Tween MoveRight(float seconds = 1) {
    return Tweens::Move(transform, {10, 0, 0}, seconds).SetEase(Ease::Linear);
  }
  float GetX() const { return transform.GetPosition().x; }

  Testing::TestApp app;
  Ref<SceneObject> object = SceneObject::Create("Target");
  // Refers into `object`, so it must not be used once a test has destroyed that object.
  Transform& transform = object->GetTransform();
};

TEST(Ease, RunsFromZeroToOneAlongItsCurve) {
  const struct {
    Ease ease;
    // `InQuad`, for example, squares its input: 0.25 gives 0.0625 and 0.75 gives 0.5625. The
    // `Back` curves leave the range from 0 to 1 on purpose.
    float atQuarter, atThreeQuarters;
  } cases[] = {{Ease::Linear, 0.25f, 0.75f},      {Ease::InQuad, 0.0625f, 0.5625f},
               {Ease::OutQuad, 0.4375f, 0.9375f}, {Ease::InQuart, 0.0039f, 0.3164f},
               {Ease::OutSine, 0.3827f, 0.9239f}, {Ease::InOutSine, 0.1464f, 0.8536f},
               {Ease::OutCirc, 0.6614f, 0.9682f}, {Ease::InBack, -0.0641f, 0.1826f},
               {Ease::OutBack, 0.8174f, 1.0641f}, {Ease::InOutBounce, 0.1172f, 0.8828f}};
  for (const auto& [ease, atQuarter, atThreeQuarters] : cases) {
    SCOPED_TRACE(EnumToText(ease));
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(ease, 0.25f), atQuarter, 1e-3);
    EXPECT_NEAR(Evaluate(ease, 0.75f), atThreeQuarters, 1e-3);
    // Stays just below 1, so the curve itself has to arrive there without a jump.
    EXPECT_NEAR(Evaluate(ease, 0.99999f), 1, 1e-3);
  }
}

TEST_F(TweenTest, ReadsItsStartWhenItFirstRunsAndEndsExactlyEvenWhileInactive) {
  const Tween tween = Tweens::Move(transform, {0.1f, 0, 0}, 1);
  transform.SetPosition({100.1f, 0, 0});
  object->SetActive(false);
  app.Step(30);
  // The start is the 100.1 set after the tween was made. Without a chosen ease the curve is
  // `OutQuad`, which has covered 0.75 of the way at half time: 100.1 - 75 = 25.1.
  EXPECT_NEAR(GetX(), 25.1f, 1e-2);
  app.Step(31);
  EXPECT_EQ(GetX(), 0.1f);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessUnscaled) {
  Time::SetScale(0);
  MoveRight();
  Tweens::Scale(transform, Vec3(2), 1).SetUnscaled();
  // Time stands still for the move, while the unscaled tween finishes its second.
  app.RunFor(1.1);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(transform.GetLocalScale(), Vec3(2));
}

TEST_F(TweenTest, KillingRunsNoStepAndCompletingRunsThemAtOnceInOrder) {
  std::vector<int> steps;
  const Tween killed = MoveRight().OnComplete([&] { steps.push_back(0); });
  app.Step(30);
  Tweens::KillAll(transform);
  // The handle is dead by now, so neither call may move the target or run the step that would note
  // 0.
  killed.Restart().Complete();
  app.Step(60);
  EXPECT_NEAR(GetX(), 5, 1e-3);

  const Ref<SceneObject> owner = SceneObject::Create("Owner");
  MoveRight()
      .OnComplete([&] { steps.push_back(1); })
      .OnComplete(owner.Get(), [&] { steps.push_back(2); })
      .OnComplete([&] { steps.push_back(3); });
  // Step 2 is bound to this owner and is skipped once the owner is gone; the steps around it still
  // run.
  DestroyImmediately(owner);
  Tweens::CompleteAll(transform);
  EXPECT_EQ(GetX(), 10);
  // Further frames must not run the steps a second time.
  app.Step(70);
  EXPECT_THAT(steps, ElementsAre(1, 3));
}

TEST_F(TweenTest, DiesWithItsTargetAlsoFromInsideAnotherTweensStep) {
  // Lasts no time, so it ends in the first update and destroys the target while the tweens are
  // being updated.
  MoveRight(0).OnComplete([&] { DestroyImmediately(object); });
  const Tween other = MoveRight().OnComplete([] { FAIL(); });
  app.RunFor(2);
  EXPECT_FALSE(other.IsAlive());
}

TEST_F(TweenTest, StepsThatStartManyTweensLeaveTheRunningOnesWhole) {
  std::vector<Ref<SceneObject>> others;
  // Adds 100 tweens at once, enough to make a growing container move its elements while one of
  // them is running its step.
  const auto startMany = [&] {
    for (int i = 0; i < 100; ++i) {
      others.push_back(SceneObject::Create("Other"));
      Tweens::Move(others.back()->GetTransform(), {1, 0, 0}, 0.5f);
    }
  };
  const Tween first = MoveRight(0.5f).OnComplete(startMany);
  const Tween later = Tweens::Scale(transform, Vec3(2), 1).SetEase(Ease::Linear);
  app.Step(31);
  EXPECT_FALSE(first.IsAlive());
  // After 31 of 60 steps the scale is 1 + 31 / 60, or about 1.52.
  EXPECT_NEAR(transform.GetLocalScale().x, 1.52f, 1e-2);
  const Tween completed = Tweens::MoveY(transform, 5, 1).OnComplete(startMany);
  // Runs `startMany` from a direct call, where the first time it ran from within an update.
  completed.Complete();
  EXPECT_FALSE(completed.IsAlive());
  app.Step(15);
  // These tweens last 30 steps and are at step 15, where the default curve gives 0.75.
  EXPECT_NEAR(others.back()->GetTransform().GetPosition().x, 0.75f, 1e-2);
  app.Step(16);
  EXPECT_FALSE(later.IsAlive());
  EXPECT_EQ(transform.GetLocalScale(), Vec3(2));
  EXPECT_EQ(others.front()->GetTransform().GetPosition(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, AnErrorEndsOnlyThatTweenOrStep) {
  // Throws on its first write and must end there, or each further frame would add another error.
  Tweens::Value(transform, 0, 1, 1, [](float) { throw Error("bad write"); });
  MoveRight().OnComplete([] { throw Error("bad step"); });
  app.RunFor(2);
  EXPECT_EQ(GetX(), 10);
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("bad write"), HasSubstr("bad step")));
}

TEST_F(TweenTest, LoopsPauseAndResume) {
  const Tween hover = Tweens::MoveBy(transform, {10, 0, 0}, 1)
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::Endless, LoopType::Yoyo);
  Tweens::RotateBy(transform, {0, 360, 0}, 1).SetEase(Ease::Linear).SetLoops(Tween::Endless);
  Tweens::Scale(transform, Vec3(3), 1)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Endless, LoopType::Yoyo);
  // 75 steps are one and a quarter passes. The yoyo move is a quarter of the way back, 10 - 2.5 =
  // 7.5, the scale likewise at 3 - 0.5 = 2.5, and the turn stands at 90 degrees in its second
  // round.
  app.Step(75);
  Tweens::PauseAll(transform);
  app.Step(20);
  EXPECT_NEAR(GetX(), 7.5f, 1e-2);
  EXPECT_THAT(transform.GetForward(), IsNear(Axis::Right));
  EXPECT_THAT(transform.GetLocalScale(), IsNear(Vec3(2.5f)));
  hover.Play();
  // Counts on from step 75 to 135, as the paused steps are left out: a quarter into the third
  // pass, which runs forwards again.
  app.Step(60);
  EXPECT_NEAR(GetX(), 2.5f, 1e-2);
}

TEST_F(TweenTest, JumpsInArcsAndTurnsTheShortestWay) {
  Tweens::Jump(transform, {8, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
  Tweens::Rotate(transform, {0, 320, 0}, 1).SetEase(Ease::Linear);
  app.Step(15);
  // A quarter of the time is the middle of the first of two jumps: x is 8 / 4 = 2 and the height
  // is at its peak of 3.
  EXPECT_THAT(transform.GetPosition(), IsNear(Vec3(2, 3, 0)));
  // From 0 to 320 the short way is 40 degrees back, and a quarter of that gives -10, read as 350.
  EXPECT_NEAR(transform.GetEulerAngles().y, 350, 0.1);
  app.Step(46);
  EXPECT_EQ(transform.GetPosition(), Vec3(8, 0, 0));
}

TEST_F(TweenTest, AReusablePunchSwingsAndComesBackHoweverOftenItIsRestarted) {
  // Reusable keeps the tween alive past its end, so the second round can restart it.
  const Tween punch = Tweens::PunchScale(transform, Vec3(1), 0.4f, 10, 0.5f).SetReusable().Pause();
  for (int round = 0; round < 2; ++round) {
    punch.Restart();
    app.Step(3);
    // Interrupts the swing. The new one must still start from scale 1 and not from wherever step 3
    // left it, or the values below would drift.
    punch.Restart();
    app.Step(6);
    EXPECT_THAT(transform.GetLocalScale(), IsNear(Vec3(2)));
    app.Step(6);
    EXPECT_THAT(transform.GetLocalScale(), IsNear(Vec3(0.625f)));
    app.Step(30);
    EXPECT_EQ(transform.GetLocalScale(), Vec3(1));
  }
}

TEST_F(TweenTest, ASequenceRunsItsPartsInTurnLoopsAndCompletesAtItsEnd) {
  // Counts the end of the first part, which must come once in each pass.
  int arrivals = 0;
  Sequence(transform)
      .Append(MoveRight().OnComplete([&] { ++arrivals; }))
      .Append(Tweens::Move(transform, {20, 0, 0}, 1).SetEase(Ease::Linear))
      .Join(Tweens::Scale(transform, Vec3(3), 0.5f))
      .SetLoops(Tween::Endless);
  for (int pass = 1; pass <= 2; ++pass) {
    // One pass is 30 + 75 + 15 = 120 steps, or two seconds. At step 30 the joined scale has not
    // begun and must be back at 1 in the second pass too.
    app.Step(30);
    EXPECT_NEAR(GetX(), 5, 1e-2);
    EXPECT_EQ(transform.GetLocalScale(), Vec3(1));
    app.Step(75);
    // At step 105 the second move is three quarters done: 10 + 7.5. The scale joined to it took
    // only half a second and is finished.
    EXPECT_NEAR(GetX(), 17.5f, 1e-2);
    EXPECT_EQ(transform.GetLocalScale(), Vec3(3));
    EXPECT_EQ(arrivals, pass);
    app.Step(15);
  }
  app.Step(10);
  // An endless sequence has an end to jump to as well, that of its pass, and stays there in the
  // steps that follow.
  Tweens::CompleteAll(transform);
  app.Step(10);
  EXPECT_EQ(GetX(), 20);
}

}  // namespace
}  // namespace Runtime

/*
 * Plays clips on a one-armed rig, steps the app a set number of frames and reads how far the arm
 * has moved from its rest. The fixture makes clips whose keys are offsets from that rest, so keys
 * and measurements compare directly. Frames add up within a test: each expectation starts from the
 * clip time and pose that the one before it left.
 */
#include "runtime/animation/Animator.h"
#include "support/TestApp.h"

namespace Runtime {
namespace {

using Testing::IsNear;

/// A rig whose one part, "Arm", rests at x = 100.
class AnimationTest : public testing::Test {
 protected:
  AnimationTest() {
    arm.SetParent(rig->GetTransform());
    arm.SetLocalPosition({RestX, 0, 0});
  }

  /// A clip of one second that takes the arm through these offsets along x.
  static Ref<AnimationClip> MakeClip(std::initializer_list<float> keys, bool isLoop = true) {
    const auto clip = CreateAsset<AnimationClip>();
    clip->isLoop = isLoop;
    for (const float x : keys) clip->tracks["Arm"].position.emplace_back(x, 0, 0);
    return clip;
  }

  float OffsetAfter(int frames) {
    app.Step(frames);
    return arm.GetLocalPosition().x - RestX;
  }

  static constexpr float RestX = 100;
  static constexpr float Tolerance = 0.01f;

  // Declared first, so it is built before the rig and destroyed after it.
  Testing::TestApp app;
  Ref<SceneObject> rig = SceneObject::Create("Rig");
  Transform& arm = SceneObject::Create("Arm")->GetTransform();
};

TEST_F(AnimationTest, AClipLoopsThroughItsKeysAndIsNotRestartedByAskingAgain) {
  const auto player = rig->AddComponent<ClipPlayer>();
  const auto swing = MakeClip({0, 10});
  swing->tracks["Missing"].scale = {Vec3(2)};
  const auto state = player->Play(swing);
  // Looping, the two keys stand at 0 and 0.5 seconds and the clip returns to the first at 1. So 15
  // frames, a quarter second, give 5.
  EXPECT_NEAR(OffsetAfter(15), 5, Tolerance);
  EXPECT_EQ(player->Play(swing), state);
  EXPECT_NEAR(OffsetAfter(15), 10, Tolerance);
  state->speed = 2;
  EXPECT_NEAR(OffsetAfter(15), 0, Tolerance);
  EXPECT_NEAR(OffsetAfter(15), 10, Tolerance);
  player->Stop();
  EXPECT_EQ(OffsetAfter(5), 0);
}

TEST_F(AnimationTest, FadesFromThePresentPoseAndRestsWhatTheNewClipLeavesOut) {
  const auto player = rig->AddComponent<ClipPlayer>();
  player->Play(MakeClip({0, 10}, false));
  EXPECT_NEAR(OffsetAfter(90), 10, Tolerance);
  const auto turn = CreateAsset<AnimationClip>();
  turn->tracks["Arm"].rotation = {{0, 90, 0}};
  player->Play(turn, 0.5f);
  // Halfway through the fade, between the held 10 and the rest at 0, since the new clip has no
  // position track.
  EXPECT_NEAR(OffsetAfter(15), 5, Tolerance);
  EXPECT_EQ(OffsetAfter(20), 0);
  EXPECT_THAT(arm.GetForward(), IsNear(Axis::Right));
}

TEST_F(AnimationTest, AnAnimatorBlendsAlongAFloatAndComesBackFromATrigger) {
  const auto animator = rig->AddComponent<Animator>();
  // Without a fade, one frame is enough to show the full blend.
  animator->fadeSeconds = 0;
  animator->states = {{.mixer = {{{MakeClip({2}), 0}, {MakeClip({4}), 1}, {MakeClip({10}), 3}}},
                       .parameter = "Move"},
                      {.trigger = "Jump", .clip = MakeClip({50}, false)},
                      {.trigger = "Fall", .clip = MakeClip({-50}, false), .holdsEnd = true}};

  const struct {
    float move, offset;
  } cases[] = {{-1, 2}, {0.5f, 3}, {2, 7}, {9, 10}};
  for (const auto& [move, offset] : cases) {
    animator->SetFloat(Animator::Hash("Move"), move);
    EXPECT_NEAR(OffsetAfter(1), offset, Tolerance);
  }

  animator->SetTrigger(Animator::Hash("Jump"));
  animator->SetTrigger(Animator::Hash("Fall"));
  animator->ResetTrigger(animator->GetTriggers().back());
  EXPECT_NEAR(OffsetAfter(30), 50, Tolerance);
  // The jump's 60 frames are over after 70, and "Move" is still 9.
  EXPECT_NEAR(OffsetAfter(40), 10, Tolerance);
  animator->SetTrigger(Animator::Hash("Fall"));
  EXPECT_NEAR(OffsetAfter(200), -50, Tolerance);
}

}  // namespace
}  // namespace Runtime
